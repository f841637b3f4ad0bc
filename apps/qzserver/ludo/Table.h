#pragma once

#include "qzserver/ludo/Match.h"
#include "qzserver/ludo/Shop.h"

namespace QZServer::Ludo
{

inline constexpr uint32_t RerollsInMatch = 10;
inline constexpr uint32_t RerollsInTurn = 2;

/// Who plays a colour. Profile and outfit are as they were when the match began.
struct Player
{
    uint32_t userId = 0;
    Profile profile;
    Outfit outfit;

    bool autoPlay = false;
    bool offline = false;
    bool rerollsOff = false;
    uint32_t rerollsInMatch = 0;
    uint32_t rerollsInTurn = 0;

    /// Of the next reroll, in hundredths of a diamond.
    uint32_t RerollPrice() const { return rerollsInMatch == 0 ? 300 : rerollsInMatch == 1 ? 500 : 800; }
};

/// What the table waits for. In all but the two `Await` phases that is the clients' animation.
enum class Phase
{
    Opening,
    AwaitRoll,
    ShowRoll,
    AwaitMove,
    ShowMove,
    ShowResult
};

/// A match in progress, with its people and its timing.
struct Table
{
    Match match;
    std::array<Player, Colours> players; ///< By colour.

    Phase phase = Phase::Opening;
    int64_t phaseStart = 0; ///< Milliseconds since 1970.
    int64_t phaseEnd = 0;
    int64_t rerollEnd = 0; ///< Until when the last roll can be replaced; 0 once it is spent or lost.
    int lastPoint = 0;
    size_t rollCount = 0;

    Player& Current() { return players[match.turn]; }
    const Player& Current() const { return players[match.turn]; }
    bool AwaitsPlayer() const { return phase == Phase::AwaitRoll || phase == Phase::AwaitMove; }
};

} // namespace QZServer::Ludo
