/*
 * Connects the server's match pushes to the controller's static handlers and disconnects them
 * again. Init registers the handlers, and Dispose removes them before it empties the shared match
 * state and the register of board positions. Handlers are removed by command, so both lists have
 * to name the same ones.
 */
#include "ludo/game/GameController.h"

#include "frame/QZEntry.h"
#include "frame/log/QZLog.h"
#include "net/tcp/NanoTcp.h"
#include "protocol/ludo/ludoMessage.pb.h"

namespace Ludo
{

using PbBase::Command;
using QZFrame::QZEntry;

void GameController::Init()
{
    OnSync();
}

void GameController::Dispose()
{
    // Handlers go first, so that no push can refill the match once it is cleared.
    OffSync();
    CleanGameData();
}

void GameController::OnSync()
{
    // Tcp must already be set when Init runs.
    auto& tcp = *QZEntry::Tcp;
    tcp.OnSync(Command::Ludo_Sync_Game_Info, &OnSyncGameInfo);
    tcp.OnSync(Command::Ludo_Sync_To_Roll, &OnSyncPlayerRoll);
    tcp.OnSync(Command::Ludo_Sync_Roll_Result, &OnSyncRollResult);
    tcp.OnSync(Command::Ludo_Sync_To_Select_Chess, &OnSyncPlayerSelectChess);
    tcp.OnSync(Command::Ludo_Sync_Chess_Move_Result, &OnSyncSelectMoveResult);
    tcp.OnSync(Command::Ludo_Sync_Auto, &OnSyncGameAuto);
    tcp.OnSync(Command::Ludo_Sync_Offline, &OnSyncPlayerOffLine);
    tcp.OnSync(Command::Ludo_Sync_Player_Rank_Result, &OnSyncPlayerRank);
    tcp.OnSync(Command::Ludo_Sync_Game_End, &OnSyncGameEnd);
    tcp.OnSync(Command::Ludo_Sync_Revoke_Info, &OnSyncRevokeInfo);
    tcp.OnSync(Command::Ludo_Sync_Quit_Game, &OnSyncPlayerQuitGame);
}

void GameController::OffSync()
{
    // Without a connection there is nothing to remove, and Dispose still goes on to clean the
    // data.
    if (!QZEntry::Tcp)
        return;
    for (const Command command :
         {Command::Ludo_Sync_Game_Info, Command::Ludo_Sync_To_Roll, Command::Ludo_Sync_Roll_Result,
          Command::Ludo_Sync_To_Select_Chess, Command::Ludo_Sync_Chess_Move_Result, Command::Ludo_Sync_Auto,
          Command::Ludo_Sync_Offline, Command::Ludo_Sync_Player_Rank_Result, Command::Ludo_Sync_Game_End,
          Command::Ludo_Sync_Revoke_Info, Command::Ludo_Sync_Quit_Game})
        QZEntry::Tcp->OffSync(command);
}

void GameController::CleanGameData()
{
    // AddCellPos throws on a taken key, so the next board can register only after this.
    GameConfigData::ChessPosDic.clear();
    gameInfo.Clean();
}

PlayerPtr GameController::FindPlayer(const Pb::Ludo::LudoPlayerInfo& playerMsg)
{
    auto player = gameInfo.GetPlayerByPlayerId(playerMsg.playerid());
    if (!player)
        QZLog::Warn("Skipped a message about the unknown player {}", playerMsg.playerid());
    return player;
}

} // namespace Ludo
