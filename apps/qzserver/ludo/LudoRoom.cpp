/*
 * Connects the room's members to the running match: people coming, dropping out and leaving, and
 * the messages that bring one client or all of them up to date. An entering client gets the seats,
 * the table and then the open prompt or the result, so it can join at any phase. Leaving is a quit
 * under the rules and may push the match on through Proceed. Without a _table no match runs, and
 * most handlers then have little to do.
 */
#include "qzserver/ludo/LudoRoom.h"

#include "qzserver/ludo/Wire.h"

#include <nlohmann/json.hpp>

namespace QZServer
{

using namespace Pb::Ludo;
namespace Wire = Ludo::Wire;

namespace
{

// Holds the state alone, with no players; SendTable starts from it and replaces the contents when
// there is a table.
LudoSyncGameInfo NoMatch()
{
    LudoSyncGameInfo push;
    push.mutable_gameinfo()->set_state(GsReady);
    return push;
}

nlohmann::json DescribePlayer(const LudoPlayerInfo& info)
{
    auto pieces = nlohmann::json::array();
    for (const LudoChess& chess : info.ludochesslist())
        pieces.push_back(
            {{"id", chess.id()}, {"type", LudoEnumCellType_Name(chess.cell().type())}, {"cell", chess.cell().id()}});
    return {{"userId", info.userid()},           {"playerId", info.playerid()},     {"auto", info.auto_().value()},
            {"offline", info.offline().value()}, {"rank", info.userrank().value()}, {"pieces", pieces}};
}

} // namespace

LudoRoom::LudoRoom(World& world, uint32_t id, const Ludo::Shop& shop, Leaderboard& scores)
    : Room(world, id, Ludo::Colours), _shop(shop), _scores(scores)
{
}

std::optional<size_t> LudoRoom::ColourOf(uint32_t userId) const
{
    // A player's colour is the seat, which only quitting gives up.
    return _table ? SeatOf(userId) : std::nullopt;
}

// The prompt comes after the table because it only tells whose turn it is and for how long, not
// where the pieces stand.
void LudoRoom::OnEntered(Client& client)
{
    SendSeats(client);
    // This client still shows the finished match. If a new one already runs, the empty state goes
    // first to end the old table; without a new one, SendTable sends that state anyway.
    if (_missedEnd.erase(client.userId) > 0 && _table)
        client.Push(Command::Ludo_Sync_Game_Info, NoMatch());
    SendTable(client);
    SetOffline(client.userId, false);
    if (!_table)
        return;
    SendPrompt(client);
    // The result phase has no prompt, so the end of the match is repeated for whoever comes in
    // during it.
    if (_table->phase == Ludo::Phase::ShowResult)
    {
        LudoSyncGameEnd end;
        *end.mutable_gameinfo() = Wire::WholeTable(*_table, _world.now);
        client.Push(Command::Ludo_Sync_Game_End, end);
    }
}

void LudoRoom::OnDisconnected(uint32_t userId)
{
    // The turn clock runs on, so a short break costs nothing and a long one ends in auto play.
    SetOffline(userId, true);
}

void LudoRoom::OnLeft(uint32_t userId)
{
    _missedEnd.erase(userId);
    _rerollsOff.erase(userId);
    // The colour is looked up through the seat, so the user must still hold it when this is
    // called.
    const auto colour = ColourOf(userId);
    // When the result shows, the scores are already booked, and leaving no longer changes the
    // match.
    if (!colour || _table->phase == Ludo::Phase::ShowResult)
        return;

    // Comes before the push, which then carries the quit flag, the settled rank and the pieces as
    // the quit left them.
    Ludo::Quit(_table->match, *colour);
    LudoSyncQuitGame push;
    *push.mutable_quitplayerinfo() = Wire::WholePlayer(*_table, *colour);
    Broadcast(Command::Ludo_Sync_Quit_Game, push);

    // During an animation the clock calls Proceed by itself; only an open prompt must be cut
    // short. If one of two players quits during the other's prompt, both ranks are settled, the
    // answer is End and the match closes at once. With more players still racing, the other's
    // prompt stands.
    const Ludo::Next next = Ludo::WhatNext(_table->match);
    if (_table->AwaitsPlayer() && (next == Ludo::Next::PassTurn || next == Ludo::Next::End))
        Proceed();
}

void LudoRoom::OnSeatsChanged()
{
    for (Client* client : Audience())
        SendSeats(*client);
}

void LudoRoom::SendSeats(Client& client) const
{
    // A hosted client has the seats from its host, with pictures and microphones that this push would wipe.
    if (client.hosted)
        return;

    LudoSyncRoomInfo push;
    push.mutable_roomid()->set_value(Id());
    for (uint32_t seat = 0; seat < Seats().size(); ++seat)
    {
        const uint32_t userId = Seats()[seat];
        if (userId == 0)
            continue;
        LudoUserInfo& user = *push.add_userinfo();
        user.set_userid(userId);
        user.set_nickname(_world.GetProfile(userId).name);
        // Empty seats are left out of the list, so a position in it does not tell the seat.
        user.set_seat(seat);
        user.set_isstarter(userId == Starter());
    }
    client.Push(Command::Ludo_Sync_Room_Info, push);
}

void LudoRoom::SendTable(Client& client) const
{
    LudoSyncGameInfo push = NoMatch();
    if (_table)
        *push.mutable_gameinfo() = Wire::WholeTable(*_table, _world.now);
    client.Push(Command::Ludo_Sync_Game_Info, push);
}

// Needs a table. It sends nothing in the animation phases, when nobody's answer is awaited. The
// deadline is that of the phase, so a client that comes in late sees only the time that remains.
void LudoRoom::SendPrompt(Client& client) const
{
    if (_table->phase == Ludo::Phase::AwaitRoll)
    {
        LudoSyncToRoll push;
        *push.mutable_gameinfo() = Wire::Turn(*_table, _world.now);
        *push.mutable_revokeinfo() = Wire::Rerolls(_table->Current());
        client.Push(Command::Ludo_Sync_To_Roll, push);
    }
    else if (_table->phase == Ludo::Phase::AwaitMove)
    {
        LudoSyncToSelectChess push;
        *push.mutable_gameinfo() = Wire::Turn(*_table, _world.now);
        client.Push(Command::Ludo_Sync_To_Select_Chess, push);
    }
}

// Sends the flag as it stands, so the caller must change it first, as OnUpdate does.
void LudoRoom::AnnounceAutoPlay(size_t colour, uint32_t exceptUserId) const
{
    LudoSyncAuto push;
    *push.mutable_playerinfo() = Wire::Ids(*_table, colour);
    push.mutable_playerinfo()->mutable_auto_()->set_value(_table->players[colour].autoPlay);
    Broadcast(Command::Ludo_Sync_Auto, push, exceptUserId);
}

void LudoRoom::SetOffline(uint32_t userId, bool offline)
{
    const auto colour = ColourOf(userId);
    // A colour is found only while a table exists, which makes the access behind it valid. The
    // exchange stores the new state, and an unchanged one is not announced.
    if (!colour || std::exchange(_table->players[*colour].offline, offline) == offline)
        return;

    LudoSyncOffline push;
    *push.mutable_playerinfo() = Wire::Ids(*_table, *colour);
    push.mutable_playerinfo()->mutable_offline()->set_value(offline);
    // Seats count from 0 and player ids from 1: colour 2 goes out as seat 2 and player 3.
    push.set_seatid(static_cast<uint32_t>(*colour));
    Broadcast(Command::Ludo_Sync_Offline, push);
}

nlohmann::json LudoRoom::Describe() const
{
    nlohmann::json room = Room::Describe();
    if (!_table)
        return room;

    // Built from the same message that clients get, so the description matches what they are
    // shown.
    const LudoGameInfo info = Wire::WholeTable(*_table, _world.now);
    room["state"] = LudoEnumGameState_Name(info.state());
    room["operation"] = LudoEnumOperationType_Name(info.operation());
    room["turn"] = info.masterpid();
    // Falls below zero if asked after the deadline but before OnUpdate has acted on it.
    room["millisecondsLeft"] = _table->phaseEnd - _world.now;
    room["points"] = _table->match.points;
    for (const LudoPlayerInfo& player : info.ludoplayerinfolist())
        room["players"].push_back(DescribePlayer(player));
    return room;
}

} // namespace QZServer
