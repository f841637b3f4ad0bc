/*
 * Keeps who is in a room and who sits where, and lets bots fill seats in rooms without a host.
 * Seat changes go through Reseat, which adjusts the bots and calls OnSeatsChanged just when the
 * result differs from the old seats. Update moves the game's match first; then, between matches,
 * long-absent members leave, the seats are settled and a bot on the lowest seat may start. Pushes
 * use the members' client pointers, which are null while offline.
 */
#include "qzserver/rooms/Room.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace QZServer
{
namespace
{

// In milliseconds.
constexpr int64_t BotStartDelay = 3'000;
constexpr int64_t BotRematchDelay = 10'000;
constexpr int64_t LongestAbsence = 300'000;

bool Contains(const std::vector<uint32_t>& seats, uint32_t userId)
{
    return std::ranges::find(seats, userId) != seats.end();
}

std::vector<uint32_t> Without(std::vector<uint32_t> seats, uint32_t userId)
{
    std::ranges::replace(seats, userId, 0u);
    return seats;
}

} // namespace

// The shift binds before the xor, so the id changes the upper 32 bits: rooms start from different
// seeds, and the same seed and id repeat the same numbers.
Room::Room(World& world, uint32_t id, size_t seatCount)
    : _world(world), _id(id), _seats(seatCount), _random(world.options.seed ^ uint64_t{id} << 32)
{
}

std::optional<size_t> Room::SeatOf(uint32_t userId) const
{
    const auto found = std::ranges::find(_seats, userId);
    // 0 marks an empty seat, so it must not be found as a user.
    if (userId == 0 || found == _seats.end())
        return std::nullopt;
    return found - _seats.begin();
}

uint32_t Room::Starter() const
{
    const auto found = std::ranges::find_if(_seats, [](uint32_t userId) { return userId != 0; });
    return found != _seats.end() ? *found : 0;
}

bool Room::IsPresent(uint32_t userId) const
{
    const auto found = _members.find(userId);
    return found != _members.end() && found->second.client;
}

std::vector<uint32_t> Room::MemberIds() const
{
    std::vector<uint32_t> userIds;
    for (const auto& [userId, member] : _members)
        userIds.push_back(userId);
    return userIds;
}

std::vector<Client*> Room::Audience() const
{
    std::vector<Client*> clients;
    for (const auto& [userId, member] : _members)
        if (member.client)
            clients.push_back(member.client);
    return clients;
}

void Room::Enter(Client& client)
{
    const bool returning = IsMember(client.userId);
    // The entry has no client yet: bots already make way for this member in Reseat, while a seat
    // change is not pushed to the client before OnEntered brings it up to date.
    Member& member = _members[client.userId] = {.hosted = client.hosted, .returning = returning};
    Reseat(_seats);
    member.client = &client;
    _botStartsAt = std::max(_botStartsAt, _world.now + BotStartDelay);
    OnEntered(client);
}

void Room::Disconnect(uint32_t userId)
{
    if (!IsPresent(userId))
        return;
    Member& member = _members[userId];
    member.client = nullptr;
    member.offlineSince = _world.now;
    OnDisconnected(userId);
}

void Room::Leave(uint32_t userId)
{
    if (_members.erase(userId) == 0)
        return;
    OnLeft(userId);
    Reseat(Without(_seats, userId));
}

Refusal Room::TakeSeat(uint32_t userId, size_t seat)
{
    if (IsPlaying())
        return Refusal::Playing;
    if (seat >= _seats.size())
        return Refusal::NoSuchSeat;
    if (_seats[seat] != 0 && _seats[seat] != userId)
        return Refusal::SeatTaken;

    // The old seat is given up first, so that a user who moves does not hold two.
    auto seats = Without(_seats, userId);
    seats[seat] = userId;
    Reseat(seats);
    return Refusal::None;
}

Refusal Room::LeaveSeat(uint32_t userId)
{
    if (IsPlaying())
        return Refusal::Playing;
    if (!SeatOf(userId))
        return Refusal::NotSeated;
    Reseat(Without(_seats, userId));
    return Refusal::None;
}

void Room::SetSeats(const std::vector<uint32_t>& userIds)
{
    if (IsPlaying())
        return;
    std::vector<uint32_t> seats(_seats.size());
    // A list of 5, 5, 7 for four seats becomes 5, 0, 7, 0.
    for (size_t seat = 0; seat < std::min(seats.size(), userIds.size()); ++seat)
        if (!Contains(seats, userIds[seat]))
            seats[seat] = userIds[seat];
    Reseat(seats);
}

void Room::Reseat(std::vector<uint32_t> seats)
{
    const bool hasHost =
        _seatedByHost || std::ranges::any_of(_members, [](const auto& entry) { return entry.second.hosted; });
    if (!hasHost && !IsPlaying())
        SeatBots(seats);
    if (seats == _seats)
        return;
    _seats = std::move(seats);
    _botStartsAt = std::max(_botStartsAt, _world.now + BotStartDelay);
    OnSeatsChanged();
}

void Room::SeatBots(std::vector<uint32_t>& seats) const
{
    // Bots keep a seated user company from the highest seat down, and leave a seat free for every member.
    std::ranges::replace_if(seats, [this](uint32_t userId) { return !IsMember(userId); }, 0u);
    // No bots when nobody is seated, or when the members could fill every seat. The second test
    // also keeps the subtraction below from wrapping around.
    if (std::ranges::count(seats, 0u) == std::ssize(seats) || _members.size() >= seats.size())
        return;

    // With four seats, one member on seat 0 and roomBots at 2, this is min(2, 3) = 2: seats 3 and
    // 2 get bots, and seat 1 stays free.
    size_t wanted = std::min(_world.options.roomBots, seats.size() - _members.size());
    for (size_t seat = seats.size(); seat-- > 0 && wanted > 0;)
    {
        if (seats[seat] != 0)
            continue;
        // The id follows from the seat, so seating the bots again yields the same list and Reseat
        // reports no change.
        seats[seat] = FirstBotId + static_cast<uint32_t>(seat);
        --wanted;
    }
}

Refusal Room::CanStart(uint32_t userId) const
{
    if (IsPlaying())
        return Refusal::Playing;
    if (!SeatOf(userId) || userId != Starter())
        return Refusal::NotStarter;
    if (std::ssize(_seats) - std::ranges::count(_seats, 0u) < 2)
        return Refusal::TooFewPlayers;
    return Refusal::None;
}

void Room::Update()
{
    const bool wasPlaying = IsPlaying();
    OnUpdate();
    // Renewed on each update that finds a match running, so the pause counts from the last of
    // them.
    if (wasPlaying)
        _botStartsAt = _world.now + BotRematchDelay;
    if (IsPlaying())
        return;
    DropAbsentMembers();
    Reseat(_seats); // Members may have come or gone during the match.
    StartForBot();
}

void Room::DropAbsentMembers()
{
    // MemberIds returns a copy, so Leave can erase from _members during the loop.
    for (const uint32_t userId : MemberIds())
        if (!IsPresent(userId) && _world.now - _members[userId].offlineSince > LongestAbsence)
            Leave(userId);
}

void Room::StartForBot()
{
    // Clients offer the Start button only to the lowest seat, so a bot that sits there has to press it.
    const uint32_t starter = Starter();
    // Starter may be 0, which CanStart refuses. A bot that entered as a member is left to send its
    // own start request.
    if (_world.now >= _botStartsAt && CanStart(starter) == Refusal::None && _world.users.IsBot(starter) &&
        !IsMember(starter) && !Audience().empty())
        StartMatch();
}

void Room::Push(uint32_t userId, Command command, const Message& message) const
{
    if (IsPresent(userId))
        _members.at(userId).client->Push(command, message);
}

void Room::Broadcast(Command command, const Message& message, uint32_t exceptUserId) const
{
    for (Client* client : Audience())
        if (client->userId != exceptUserId)
            client->Push(command, message);
}

nlohmann::json Room::Describe() const
{
    return {{"seats", _seats}, {"members", MemberIds()}, {"playing", IsPlaying()}};
}

} // namespace QZServer
