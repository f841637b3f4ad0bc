// The pushes about the players, which can come at any time: auto play, connection, rerolls and ranks.

#include "ludo/game/GameController.h"

#include "frame/QZEntry.h"
#include "frame/audio/AudioMgr.h"
#include "frame/event/EventMgr.h"
#include "frame/log/QZLog.h"
#include "host/VexaToFlutterManager.h"
#include "ludo/game/screens/UIGameRank.h"
#include "ludo/game/support/CAudio.h"
#include "ludo/room/RoomController.h"
#include "ludo/room/Session.h"
#include "protocol/ludo/ludoMessage.pb.h"

#include <algorithm>

namespace Ludo
{

using QZFrame::QZEntry;

void GameController::OnSyncGameAuto(const Pb::Ludo::LudoSyncAuto& msg)
{
    if (!msg.has_playerinfo())
        return;
    QZLog::LogLawnGreen("LudoSyncAuto Received");
    const auto player = FindPlayer(msg.playerinfo());
    if (!player)
        return;

    // An absent flag means no change. Its `value()` would read as false, so without the check a
    // push that leaves it out would switch auto play off.
    if (msg.playerinfo().has_auto_())
        player->auto_ = msg.playerinfo().auto_().value();
    QZLog::LogLawnGreen("playerId = {},auto = {}", player->playerId, FlagText(player->auto_));
    QZEntry::Event->Emit(EnumSocketEvent::SyncAutoState);
}

void GameController::OnSyncPlayerOffLine(const Pb::Ludo::LudoSyncOffline& msg)
{
    if (!msg.has_playerinfo())
        return;
    QZLog::LogLawnGreen("LudoSyncOffline Received");
    const auto player = FindPlayer(msg.playerinfo());
    if (!player)
        return;

    if (msg.playerinfo().has_offline())
        player->offLine = msg.playerinfo().offline().value();
    // The host may have unseated us while we were away.
    if (QZEntry::IsFlutter() && gameInfo.IsSelf(player->playerId) && !player->offLine)
    {
        // Runs after `offLine` is updated, so it acts on the new state. A user missing from the
        // room's list and one with a negative seat both count as unseated, and the seat asked for
        // is the one in the push.
        const RoomUserInfo* user = RoomController::RoomInfo.GetUserById(player->userId);
        if (!user || user->seatPos < 0)
            Flutter::VexaToFlutterManager::TakeSeat(static_cast<int>(msg.seatid()));
    }
    QZLog::LogLawnGreen("playerId = {},offline = {}", player->playerId, FlagText(player->offLine));
    QZEntry::Event->Emit(EnumSocketEvent::SyncOffLineState);
}

void GameController::OnSyncRevokeInfo(const Pb::Ludo::LudoSyncRevokeInfo& msg)
{
    if (!msg.has_revokeinfo())
        return;
    QZLog::LogLawnGreen("OnSyncRevokeInfo Received");

    // There may be no local player in the match. The event is raised even then, so its listeners
    // cannot take it as proof that something changed.
    if (const auto self = gameInfo.SelfPlayer())
        self->revokeInfo.ResolveMsg(msg.revokeinfo());
    QZEntry::Event->Emit(EnumSocketEvent::RespRerollChange);
}

void GameController::OnSyncPlayerRank(const Pb::Ludo::LudoSyncPlayerRank& msg)
{
    if (!msg.has_playerinfo())
        return;
    QZLog::LogLawnGreen("LudoSyncPlayerRank Received");
    const auto& playerMsg = msg.playerinfo();
    const auto player = FindPlayer(playerMsg);
    if (!player)
        return;

    // Compares with the old `isWin`, so it must come before the assignment below. The sound plays
    // for any player's change from false to true; a repeated push finds true already and stays
    // silent. An absent `win` reads as false and plays nothing.
    if (!player->isWin && playerMsg.win().value())
        QZEntry::Audio->PlaySound(CAudio::GameWin);
    if (playerMsg.has_win())
        player->isWin = playerMsg.win().value();
    if (playerMsg.has_userrank())
        player->rank = playerMsg.userrank().value();
    QZEntry::Event->Emit(EnumSocketEvent::SyncPlayerRank);
}

void GameController::OnSyncGameEnd(const Pb::Ludo::LudoSyncGameEnd& msg)
{
    if (!msg.has_gameinfo())
        return;
    QZLog::Log("LudoSyncGameEnd Received");

    const auto& game = msg.gameinfo();
    gameInfo.SetGameState(game.state());
    // The result list is rebuilt from this push alone. Its rows are new objects, separate from
    // those in `playerList`, so clearing the match's players does not empty the results.
    gameInfo.rankList.clear();
    std::vector<uint32_t> others;
    for (const auto& playerMsg : game.ludoplayerinfolist())
    {
        gameInfo.rankList.emplace_back(std::make_shared<LudoPlayerInfo>())->ResolveMsg(playerMsg);
        // Collects everyone but the local user, whose relation to themselves is not worth asking
        // the host for.
        if (playerMsg.userid() != Session::User.userId)
            others.push_back(playerMsg.userid());
    }
    // The match is forgotten when it ends, which may be before the result list shows a row.
    gameInfo.rankPlayerCount = std::max(gameInfo.gamePlayerCount, static_cast<int>(gameInfo.rankList.size()));

    if (game.state() == Pb::Ludo::GsSettle)
    {
        // The rows and their count are in place before the panel opens. The relations come later,
        // as `RespUserRelation`, and without a host they do not come at all.
        UIGameRank::Show();
        Flutter::VexaToFlutterManager::GetUserRelation(others);
    }
}

} // namespace Ludo
