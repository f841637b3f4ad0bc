#pragma once

#include "support/Driver.h"

#include <gtest/gtest.h>

#include <climits>
#include <complex>
#include <optional>

namespace Testing
{

/// Plays Ludo in a running `qzgames` as a person would, through real taps, and holds the screen against the server.
/// The program must run its own server. A wait that runs out throws.
class LudoPlayer
{
public:
    /// A user who has no seat only watches.
    explicit LudoPlayer(Driver& driver, uint32_t userId = 1) : _driver(driver), _userId(userId) {}

    /// The server's own view of the room and its match.
    nlohmann::json Room();
    /// Our colour, 1 to 4; 0 when we watch.
    int PlayerId() { return PlayerIdIn(Room()); }

    /// Presses Start if it is ours to press, and waits for the board.
    void StartMatch();
    /// Waits until the server asks somebody to roll or to choose, and the screen has heard. False if the match is over.
    bool AwaitPrompt() { return !NextPrompt().is_null(); }
    /// The same for our own turn, checking the board on the way.
    bool AwaitOwnTurn();
    /// After a pause or a cut connection: waits until we are back in the room, and cancels any auto play.
    void AwaitReturn();
    /// Plays so many prompts, anybody's, or to the end of the match. The board is checked at each.
    void Play(int prompts = INT_MAX);

    void Roll();
    /// Taps one of the pieces that are marked, by its place in the drawing order.
    void TapMarkedPiece(size_t index = 0);

    /// Whether every piece on screen stands where the server has it.
    testing::AssertionResult BoardAgreesWithServer() { return BoardAgreesWith(Room()); }

    /// Every active object whose path ends so, in drawing order.
    nlohmann::json FindAll(const std::string& path);
    void TapAt(const nlohmann::json& object);

private:
    /// Where the board lies in the world.
    struct Board
    {
        std::complex<double> centre;
        double unitsPerWorldUnit = 0;
    };

    int PlayerIdIn(const nlohmann::json& room) const;
    /// The room at the next prompt; null if the match is over.
    nlohmann::json NextPrompt();
    /// Checks the board, then answers the prompt if it is ours, and otherwise waits for its player.
    void Answer(const nlohmann::json& room);
    testing::AssertionResult BoardAgreesWith(const nlohmann::json& room);
    void Require(bool held, const std::string& what);

    Driver& _driver;
    uint32_t _userId;
    size_t _choices = 0;
    std::optional<Board> _board;
};

} // namespace Testing
