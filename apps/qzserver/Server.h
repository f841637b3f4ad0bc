#pragma once

#include "qzserver/Options.h"

#include <memory>
#include <optional>

namespace QZServer
{

enum class GameKind
{
    Ludo,
    Billiards
};

/// Totals over all TCP connections so far. Traffic has settled when a client's own counts agree with them.
struct Traffic
{
    size_t openConnections = 0;
    uint64_t acceptedConnections = 0;
    uint64_t framesReceived = 0;
    uint64_t framesSent = 0;
    /// Given to a socket, in whole or in part. Fewer than `framesSent` while frames are held or on their way.
    uint64_t framesWritten = 0;
};

/// The development server: Entry service, accounts and files over HTTP, and the games over TCP, all in memory.
///
/// HTTP is answered on threads of its own. The games have no thread: they move only within `Poll`, so with an injected
/// clock and a seed a run repeats exactly. Call the members from one thread at a time.
class Server
{
public:
    /// Listens at once. Throws `std::runtime_error` if an address cannot be bound or the options allow no match.
    explicit Server(Options options = {});
    ~Server();

    /// "http://host:port", below which lie /Entry, /avatars/, /bundles/, /icon.png!head150 and the test entry's list.
    std::string BaseUrl() const;
    std::string EntryUrl() const;
    uint16_t GamePort() const;

    /// Accepts, reads and handles whatever has arrived, lets the games catch up with the clock, and writes the answers.
    /// Never blocks. True if a connection opened or closed or a byte moved.
    bool Poll();
    Traffic GetTraffic() const;

    Wallet GetWallet(uint32_t userId) const;
    void SetWallet(uint32_t userId, Wallet wallet);

    /// Seats users (0 is an empty seat) as the host's backend would, for a room whose clients only watch and so relay
    /// no seats. A bot on the lowest seat starts the match by itself once somebody is in the room.
    void SetSeats(GameKind game, uint32_t roomId, const std::vector<uint32_t>& userIds);
    /// Adds to a user's total on the leaderboard, as a finished match does.
    void AddScore(GameKind game, uint32_t userId, uint32_t score);
    /// The room's seats and match as JSON, to compare with what a client shows; "null" if there is no such room.
    std::string DescribeRoom(GameKind game, uint32_t roomId) const;

    /// Closes every client's socket, as a network failure would.
    void DropConnections();
    /// Holds back every frame after the first `total` ever written, so that a test can stop a client just after any
    /// message; empty lets them go.
    void LimitFramesWritten(std::optional<uint64_t> total);

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace QZServer
