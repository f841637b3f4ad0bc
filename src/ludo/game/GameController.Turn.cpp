// The pushes that drive a match: the snapshot, then roll, choose and move, turn after turn.

#include "ludo/game/GameController.h"

#include "frame/QZEntry.h"
#include "frame/audio/AudioMgr.h"
#include "frame/event/EventMgr.h"
#include "frame/log/QZLog.h"
#include "ludo/game/model/TimeUtility.h"
#include "ludo/game/support/CAudio.h"
#include "protocol/ludo/ludoMessage.pb.h"

#include <fmt/ranges.h>

#include <algorithm>

namespace Ludo
{

using QZFrame::QZEntry;

namespace
{

/// What every push of the turn cycle carries.
void ReadTurn(GameInfo& game, const Pb::Ludo::LudoGameInfo& msg)
{
    // These two are overwritten each time, whereas the server time keeps its old value when the
    // push has none.
    game.masterPId = msg.masterpid();
    game.operationType = msg.operation();
    if (msg.has_curtimestamp())
        game.serverTime = TimeUtility::FormatTime(msg.curtimestamp());
}

void ReadTimeOut(GameInfo& game, const Pb::Ludo::LudoGameInfo& msg)
{
    // An absent time-out keeps the earlier one, so a push without it does not cancel a running
    // deadline.
    if (msg.has_timeout())
        game.timeOut = TimeUtility::FormatTime(msg.timeout());
}

void ReadPoint(GameInfo& game, const Pb::Ludo::LudoGameInfo& msg)
{
    // Tested for presence because an absent point would read as 0 and wipe out the last roll.
    if (msg.has_point())
        game.point = msg.point().value();
}

void ReadPointList(GameInfo& game, const Pb::Ludo::LudoGameInfo& msg)
{
    // Replaces the whole list, so an empty list in the message clears it. A repeated field cannot
    // tell empty from absent; a caller for whom that matters must test first, as `OnSyncGameInfo`
    // does.
    game.pointList.assign(msg.pointlist().begin(), msg.pointlist().end());
}

/// `heading` is the whole line but the list, which follows in the wire's text form.
void LogPointList(const std::string& heading, const GameInfo& game)
{
    // Points 6 and 3 are written as `[6,3]`.
    QZLog::LogLawnGreen("{}[{}]", heading, fmt::join(game.pointList, ","));
}

/// Whether somebody else now has a colour that we know: our match ended, and another began, while we were away.
bool IsAnotherMatch(const GameInfo& game, const Pb::Ludo::LudoGameInfo& msg)
{
    // If player id 2 is known as user 10 and the message gives it to user 20, this is another
    // match. An id not yet known proves nothing and is passed over.
    return std::ranges::any_of(msg.ludoplayerinfolist(), [&game](const Pb::Ludo::LudoPlayerInfo& playerMsg) {
        const auto known = game.GetPlayerByPlayerId(playerMsg.playerid());
        return known && known->userId != playerMsg.userid();
    });
}

void ReadPlayers(GameInfo& game, const Pb::Ludo::LudoGameInfo& msg)
{
    // Going back to `GsReady` ends the old match for the test below, which then drops its players.
    // Otherwise they would be updated in place with a stranger's data.
    if (IsAnotherMatch(game, msg))
        game.SetGameState(Pb::Ludo::GsReady);
    // The last match's screen cleans up only at the end of the frame in which it was closed.
    if (!game.IsGamePlaying())
        game.playerList.clear();

    // Counts the players in the message, including any skipped below: four listed with one unknown
    // id give a count of 4 but only three entries.
    game.gamePlayerCount = msg.ludoplayerinfolist_size();
    for (const auto& playerMsg : msg.ludoplayerinfolist())
    {
        if (!GameConfigData::IsPlayerId(playerMsg.playerid()))
        {
            QZLog::Warn("Skipped the unknown player {}", playerMsg.playerid());
            continue;
        }
        // A known player keeps the same object and is updated in place, so whoever shares that
        // object sees the change. A new one is made only for an id not yet in the list.
        auto player = game.GetPlayerByPlayerId(playerMsg.playerid());
        if (!player)
            player = game.playerList.emplace_back(std::make_shared<LudoPlayerInfo>());
        player->ResolveMsg(playerMsg);
    }
}

} // namespace

void GameController::OnSyncGameInfo(const Pb::Ludo::LudoSyncGameInfo& msg)
{
    if (!msg.has_gameinfo())
        return;
    QZLog::LogLawnGreen("LudoSyncGame Received");

    const auto& game = msg.gameinfo();
    gameInfo.round = game.rounds();
    ReadTurn(gameInfo, game);
    ReadTimeOut(gameInfo, game);
    ReadPoint(gameInfo, game);
    // A snapshot without points leaves the held ones alone. The other turn pushes replace the list
    // even when theirs is empty.
    if (!game.pointlist().empty())
        ReadPointList(gameInfo, game);
    // Must run before the new state is set: `ReadPlayers` asks whether a match was already being
    // played. With the new state in place, the last match's players could pass for current ones
    // and stay in the list.
    if (game.state() > Pb::Ludo::GsReady)
        ReadPlayers(gameInfo, game);
    gameInfo.SetGameState(game.state());
    QZEntry::Event->Emit(EnumSocketEvent::SyncGameInfo);
}

void GameController::OnSyncPlayerRoll(const Pb::Ludo::LudoSyncToRoll& msg)
{
    if (!msg.has_gameinfo())
        return;
    QZLog::LogLawnGreen("LudoSyncToRoll Received");

    const auto& game = msg.gameinfo();
    ReadTurn(gameInfo, game);
    gameInfo.SetGameState(game.state());
    ReadTimeOut(gameInfo, game);
    ReadPointList(gameInfo, game);
    // `ReadTurn` has already stored the new `masterPId`, so the reroll offer goes to the player
    // whose turn is beginning, not to the previous one.
    if (const auto master = gameInfo.GetPlayerByPlayerId(gameInfo.masterPId); master && msg.has_revokeinfo())
        master->revokeInfo.ResolveMsg(msg.revokeinfo());
    LogPointList("收到LudoSyncToRoll,当前PointList = ", gameInfo);
    QZEntry::Event->Emit(EnumSocketEvent::SyncPlayerRoll);
    // The sound is chosen by whether the turn belongs to the local player.
    QZEntry::Audio->PlaySound(gameInfo.IsSelf(gameInfo.masterPId) ? CAudio::SelfTurn : CAudio::OtherTurn);
}

// Takes in the point and the list of points but neither the game state nor the time-out, so both
// stay as the earlier pushes left them.
void GameController::OnSyncRollResult(const Pb::Ludo::LudoSyncRollResult& msg)
{
    if (!msg.has_gameinfo())
        return;
    QZLog::LogLawnGreen("LudoSyncRollResult Received");

    ReadTurn(gameInfo, msg.gameinfo());
    ReadPoint(gameInfo, msg.gameinfo());
    ReadPointList(gameInfo, msg.gameinfo());
    LogPointList("收到LudoSyncRollResult,当前PointList = ", gameInfo);
    QZEntry::Event->Emit(EnumSocketEvent::SyncRollResult);
}

void GameController::OnSyncPlayerSelectChess(const Pb::Ludo::LudoSyncToSelectChess& msg)
{
    if (!msg.has_gameinfo())
        return;
    QZLog::LogLawnGreen("LudoSyncToSelectChess Received");

    const auto& game = msg.gameinfo();
    ReadTurn(gameInfo, game);
    gameInfo.SetGameState(game.state());
    ReadTimeOut(gameInfo, game);
    // `point` is not read in this step and keeps the value of the last roll. The list is replaced
    // before the event, so listeners offer the points as the server now has them.
    ReadPointList(gameInfo, game);
    LogPointList("收到LudoSyncToSelectChess,当前PointList = ", gameInfo);
    QZEntry::Event->Emit(EnumSocketEvent::SyncPlayerSelectChess);
}

} // namespace Ludo
