#pragma once

#include "qzserver/rooms/World.h"

#include <nlohmann/json_fwd.hpp>

#include <random>

namespace QZServer
{

/// Why a room refused. Each game has error codes of its own for these.
enum class Refusal
{
    None,
    NotInRoom,
    Playing,
    NoSuchSeat,
    SeatTaken,
    NotSeated,
    NotStarter,
    TooFewPlayers
};

/// What the rooms of all games share: members, seats, bots and who may start. A game adds its match.
///
/// A member has entered and not left, and may be offline for a while. Seats are a separate matter: they may hold bots
/// and users who never connected, and a member without a seat watches. They do not change while a match runs,
/// except that whoever leaves gives one up.
class Room
{
public:
    Room(World& world, uint32_t id, size_t seatCount);
    virtual ~Room() = default;

    uint32_t Id() const { return _id; }
    /// The user on each seat, 0 where it is empty.
    const std::vector<uint32_t>& Seats() const { return _seats; }
    std::optional<size_t> SeatOf(uint32_t userId) const;
    /// The user on the lowest occupied seat, or 0.
    uint32_t Starter() const;
    bool IsMember(uint32_t userId) const { return _members.contains(userId); }
    /// A member who is connected.
    bool IsPresent(uint32_t userId) const;
    std::vector<uint32_t> MemberIds() const;
    /// Nobody will come back to it.
    bool IsAbandoned() const { return _members.empty() && !_seatedByHost; }
    virtual bool IsPlaying() const = 0;

    /// Call it after the reply to the entry request, since the room's pushes follow at once.
    void Enter(Client& client);
    void Disconnect(uint32_t userId);
    void Leave(uint32_t userId);

    /// Seats in a room without a host.
    Refusal TakeSeat(uint32_t userId, size_t seat);
    Refusal LeaveSeat(uint32_t userId);
    /// Seats as a host has them. Surplus and repeated users are skipped; ignored while a match runs.
    void SetSeats(const std::vector<uint32_t>& userIds);
    /// Keeps the room, with its seats, while it has no members.
    void KeepForHost() { _seatedByHost = true; }

    Refusal CanStart(uint32_t userId) const;
    /// Only after `CanStart`, and after the reply to the request.
    virtual void StartMatch() = 0;
    /// Catches up with the world's clock.
    void Update();

    /// Pushes reach only members who are present.
    void Push(uint32_t userId, Command command, const Message& message) const;
    void Broadcast(Command command, const Message& message, uint32_t exceptUserId = 0) const;

    /// The seats and members, to which a game adds its match.
    virtual nlohmann::json Describe() const;

protected:
    /// Bring the client up to date. The seats are already as they will be.
    virtual void OnEntered(Client& client) = 0;
    virtual void OnDisconnected(uint32_t userId) = 0;
    /// The user is no member any more. The seat is given up right after.
    virtual void OnLeft(uint32_t userId) = 0;
    /// The seats really changed. A client that is just entering is not present yet.
    virtual void OnSeatsChanged() = 0;
    virtual void OnUpdate() = 0;

    /// Whether the member has entered more than once since joining.
    bool IsReturning(uint32_t userId) const { return _members.at(userId).returning; }
    /// The clients of the members who are present.
    std::vector<Client*> Audience() const;
    /// From 0 to `count` - 1, by the server's seed and this room's id.
    uint32_t RandomBelow(uint32_t count) { return static_cast<uint32_t>(_random() % count); }

    World& _world;

private:
    struct Member
    {
        Client* client = nullptr; ///< Null while offline.
        bool hosted = false;
        bool returning = false;
        int64_t offlineSince = 0;
    };

    /// Takes the users of `seats`, seats or unseats the room's own bots around them, and announces any change.
    void Reseat(std::vector<uint32_t> seats);
    void SeatBots(std::vector<uint32_t>& seats) const;
    void DropAbsentMembers();
    void StartForBot();

    const uint32_t _id;
    std::vector<uint32_t> _seats;
    std::map<uint32_t, Member> _members;
    std::mt19937_64 _random;
    bool _seatedByHost = false;
    int64_t _botStartsAt = 0;
};

} // namespace QZServer
