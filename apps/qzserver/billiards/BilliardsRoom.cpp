/*
 * Runs a match from seating to score. A table exists just while a match is on: StartMatch creates
 * it, and ClearTable removes it after a result or when nobody racks in time. OnUpdate drives the
 * rest, ending the match of a player who stays away too long and otherwise handing over to
 * RunClock. The other handlers bring returning members up to date and keep the match going when
 * someone drops out or leaves.
 */
#include "qzserver/billiards/BilliardsRoom.h"

#include "qzserver/billiards/Wire.h"
#include "qzserver/rooms/Leaderboard.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace QZServer
{

using namespace Pb::Billiards;
namespace Wire = Billiards::Wire;

namespace
{

// In milliseconds.
constexpr int64_t RackTime = 30'000;
constexpr int64_t LongestAbsence = 120'000;

} // namespace

BilliardsRoom::BilliardsRoom(World& world, uint32_t id, Leaderboard& scores)
    : Room(world, id, Billiards::Players), _scores(scores)
{
}

void BilliardsRoom::StartMatch()
{
    // Only a client can rack, so a player who is connected breaks, and two bots cannot play each other.
    const auto breaker = std::ranges::find_if(Seats(), [this](uint32_t userId) { return IsPresent(userId); });
    if (breaker == Seats().end())
        return;

    Billiards::Table& table = _table.emplace();
    for (size_t seat = 0; seat < Billiards::Players; ++seat)
    {
        const uint32_t userId = Seats()[seat];
        // An account marked as a bot that is a member here plays by its own inputs.
        table.players[seat] = {.userId = userId,
                               .profile = _world.GetProfile(userId),
                               .isBot = _world.users.IsBot(userId) && !IsMember(userId),
                               .lastSeen = _world.now};
    }
    // Take accepts a rack only from whoever holds the turn, so this picks who racks as well as who
    // breaks.
    table.match.turn = breaker - Seats().begin();
    // The cue ball leaves along (sin, -cos), which at 180 degrees is (0, 1), straight up the
    // cloth.
    table.cue = Wire::ToCue({.angle = 180});
    table.deadline = _world.now + RackTime;
    _world.Log(fmt::format("A Billiards match begins in room {}", Id()));

    SyncTipInit push;
    push.set_ring(table.ring);
    push.set_masterid(*breaker);
    Broadcast(Command::Billiard_Sync_Tip_Init, push);
}

// Reads all it needs from the table before ClearTable. Callers must not touch `_table` or
// references into it afterwards, so OnUpdate returns at once.
void BilliardsRoom::EndMatch(size_t winner)
{
    const SyncGameResult push = Wire::Result(*_table, winner);
    for (const GameResult& row : push.result())
        _scores.Add(row.userid(), row.score());
    _world.Log(fmt::format("User {} wins the Billiards match in room {}", push.result(0).userid(), Id()));
    Broadcast(Command::Billiard_Sync_Game_Result, push);

    // Clients would take the groups into the next match. At this step the push leaves their screens alone.
    const bool hadGroups = _table->match.groups[winner] != BallType::None;
    ClearTable();
    // With the table gone, RoomInfo leaves the groups out.
    if (hadGroups)
        Broadcast(Command::Billiard_Sync_Room_Info, RoomInfo(GameStepEnd));
}

void BilliardsRoom::ClearTable()
{
    _table.reset();
    // Each name stays listed until that member enters again or leaves for good.
    for (const uint32_t userId : MemberIds())
        if (!IsPresent(userId))
            _missedEnd.insert(userId);
}

void BilliardsRoom::OnEntered(Client& client)
{
    // Matters only if another match has begun meanwhile; without a table the next push carries
    // this same step.
    if (_missedEnd.erase(client.userId) > 0 && _table)
        client.Push(Command::Billiard_Sync_Room_Info, RoomInfo(GameStepDefalut));
    client.Push(Command::Billiard_Sync_Room_Info, RoomInfo(CurrentStep()));

    if (const auto seat = SeatOf(client.userId); seat && _table)
    {
        // The balls may have come to rest with nobody there to report, so the next RunClock asks
        // at once. At a later step, a mark that is still set means a missed result, which is sent
        // just once.
        if (_table->step == GameStepHitBall)
            _table->nextReminder = _world.now;
        else if (std::exchange(_table->players[*seat].askedToReport, false))
            client.Push(Command::Billiard_Sync_Hit_Result, HitResult(_table->balls));
    }
    if (_table || IsReturning(client.userId))
        client.Push(Command::Billiard_Sync_Game_Info, GameInfo());
}

void BilliardsRoom::OnDisconnected(uint32_t userId)
{
    // The opponent is asked right away, under the shooter's name, instead of at the first
    // reminder.
    if (CurrentStep() == GameStepHitBall && _table->Shooter().userId == userId)
        AskForReport(_table->players[Billiards::OpponentOf(_table->match.turn)], userId);
}

void BilliardsRoom::OnLeft(uint32_t userId)
{
    _missedEnd.erase(userId);
    // Leaving during a match forfeits it, so the seat must still be known when this runs.
    if (const auto seat = SeatOf(userId); seat && _table)
        EndMatch(Billiards::OpponentOf(*seat));
}

void BilliardsRoom::OnSeatsChanged()
{
    Broadcast(Command::Billiard_Sync_Room_Info, RoomInfo(CurrentStep()));
}

void BilliardsRoom::OnUpdate()
{
    if (!_table)
        return;

    for (size_t seat = 0; seat < Billiards::Players; ++seat)
    {
        Billiards::Player& player = _table->players[seat];
        // A bot counts as seen at every update, so only people can lose by absence.
        if (player.isBot || IsPresent(player.userId))
            player.lastSeen = _world.now;
        else if (_world.now - player.lastSeen > LongestAbsence)
            return EndMatch(Billiards::OpponentOf(seat));
    }

    if (_table->step != GameStepInitBall)
        RunClock();
    else if (_world.now >= _table->deadline)
    {
        // Without a rack nothing was played, so nobody has lost.
        ClearTable();
        // The step is now the default one, which tells the clients that the match is off.
        OnSeatsChanged();
    }
}

SyncRoomInfo BilliardsRoom::RoomInfo(Billiards::Step step) const
{
    SyncRoomInfo push;
    push.set_roomid(Id());
    push.set_gamesate(step);
    for (uint32_t seat = 0; seat < Seats().size(); ++seat)
    {
        const uint32_t userId = Seats()[seat];
        // An empty seat holds 0 and gets no entry, so the position is sent along: a lone user in
        // seat 1 is entry 0 with position 1.
        if (userId == 0)
            continue;
        const Profile profile = _world.GetProfile(userId);
        PlayerInfo& info = *push.add_infos();
        info.set_id(userId);
        info.set_nicename(profile.name);
        info.set_icon(profile.avatarUrl);
        info.set_sex(static_cast<PbBase::EnumSex>(profile.sex));
        info.set_pos(seat);
        info.set_isready(true);
        info.set_isstarter(userId == Starter());
        // StartMatch fills the players in seat order, so one index serves both seats and groups.
        if (_table && step != GameStepDefalut)
            info.set_ballcolortype(_table->match.groups[seat]);
    }
    return push;
}

SyncGameInfo BilliardsRoom::GameInfo() const
{
    SyncGameInfo push;
    push.set_roomid(Id());
    push.set_gamestep(CurrentStep());
    *push.mutable_infos() = RoomInfo(CurrentStep()).infos();
    if (!_table)
        return push;

    push.set_masterid(_table->Shooter().userId);
    push.set_ring(_table->ring);
    // During the grace the deadline has passed, and without the clamp -200 ms would be sent as
    // 4,294,967,096.
    push.set_remainingtime(static_cast<uint32_t>(std::max<int64_t>(_table->deadline - _world.now, 0)));
    *push.mutable_cueinfo() = _table->cue;
    Wire::CopyBalls(_table->balls, push);
    return push;
}

nlohmann::json BilliardsRoom::Describe() const
{
    nlohmann::json room = Room::Describe();
    if (!_table)
        return room;

    room["step"] = EnumBilliardsGameStep_Name(_table->step);
    room["turn"] = _table->Shooter().userId;
    room["ring"] = _table->ring;
    room["pocketed"] = _table->match.pocketed;
    room["targets"] = Billiards::Targets(_table->match);
    for (const Billiards::Group group : _table->match.groups)
        room["groups"].push_back(BallType_Name(group));
    Billiards::Layout balls = Wire::ToLayout(_table->balls);
    // The layout numbers object balls from 1, which leaves 0 for the cue ball.
    if (_table->balls.has_cueball())
        balls[0] = Wire::ToPoint(_table->balls.cueball().pos());
    for (const auto& [number, place] : balls)
        room["balls"][std::to_string(number)] = {place.x, place.y};
    return room;
}

} // namespace QZServer
