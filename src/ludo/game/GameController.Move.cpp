// The pushes that move pieces: a move with its capture, and a player's leaving.

#include "ludo/game/GameController.h"

#include "frame/FrameMsg.h"
#include "frame/QZEntry.h"
#include "frame/event/EventMgr.h"
#include "frame/log/QZLog.h"
#include "host/VexaQuitType.h"
#include "ludo/game/model/ChessPath.h"
#include "protocol/ludo/ludoMessage.pb.h"

namespace Ludo
{

using QZFrame::QZEntry;

namespace
{

/// Moves the player's piece as the message says. Nothing for a piece that the player does not have.
std::optional<ChessMoveInfo> ResolveMoveMsg(LudoPlayerInfo& player, const Pb::Ludo::LudoChess& chessMsg)
{
    // The piece is looked up by the id in the message. An unknown id gives an empty result, so
    // callers must check before they use the move.
    ChessInfo* chess = player.GetChessInfo(chessMsg.id());
    if (!chess)
    {
        QZLog::Warn("Skipped a move of the unknown piece {} of player {}", chessMsg.id(), player.playerId);
        return std::nullopt;
    }

    ChessMoveInfo move{player.playerId};
    move.beforeInfo.ResolveInfo(*chess);
    // This changes the piece in place, so the old position has to be recorded before it and the
    // new one after it. Recorded later, both ends of the move would be the same cell.
    chess->ResolveMsg(chessMsg);
    move.nowInfo.ResolveInfo(*chess);

    const CellInfo& before = *move.beforeInfo.cell;
    const CellInfo& now = *move.nowInfo.cell;
    QZLog::Log("移动之前：playerId = {}_{}_{}_{}", player.playerId, chess->id, before.id,
               LudoEnumCellType_Name(before.type));
    QZLog::Log("移动之后：playerId = {}_{}_{}", player.playerId, now.id, LudoEnumCellType_Name(now.type));
    return move;
}

/// Moves every piece that the message lists, then applies the rest of it to the player.
std::vector<ChessMoveInfo> ResolveBackMoves(LudoPlayerInfo& player, const Pb::Ludo::LudoPlayerInfo& playerMsg)
{
    std::vector<ChessMoveInfo> moves;
    for (const auto& chessMsg : playerMsg.ludochesslist())
    {
        if (const auto move = ResolveMoveMsg(player, chessMsg))
            moves.push_back(*move);
    }
    // Runs after the loop so that each piece's old position is recorded before the rest of the
    // message reaches the player.
    player.ResolveMsg(playerMsg);
    return moves;
}

/// The push does not list the points that are left, but the panels show them as soon as the walk ends.
void SpendPoint(std::vector<uint32_t>& held, const ChessMoveInfo& move)
{
    // Leaving the born area costs `MaxPoint`, whatever the length of the walk. Otherwise the cost
    // is the number of entries in the path between the two cells.
    const size_t point = move.beforeInfo.IsIn(Pb::Ludo::BornArea)
                             ? GameConfigData::MaxPoint
                             : GetChessPath(*move.beforeInfo.cell, *move.nowInfo.cell, move.playerId).size();
    // Removes one matching entry at most: with 4, 6, 4 held, a path of four entries leaves 6, 4. A
    // cost that is not held leaves the list alone.
    if (const auto spent = std::ranges::find(held, point); spent != held.end())
        held.erase(spent);
}

} // namespace

// Either half of the message may be absent. If a half that is present names a player we do not
// know, the whole push is dropped before the match state is touched.
void GameController::OnSyncSelectMoveResult(const Pb::Ludo::LudoSyncChessMoveResult& msg)
{
    QZLog::LogLawnGreen("LudoSyncChessMoveResult Received");
    const auto mover = msg.has_playerinfo() ? FindPlayer(msg.playerinfo()) : nullptr;
    const auto victim = msg.has_gobackinfo() ? FindPlayer(msg.gobackinfo()) : nullptr;
    if ((msg.has_playerinfo() && !mover) || (msg.has_gobackinfo() && !victim))
        return;

    const auto result = std::make_shared<GameMoveResultArgs>();
    if (mover)
    {
        // `tickCountInTurn` counts pushes with a victim for one mover. Two in a row by the same
        // player make it 2, and a push from another mover starts it again at 0. The reset must
        // come before the increment below, or a new mover's first capture would be lost.
        if (mover->playerId != gameInfo.tickRecordPlayerId)
            gameInfo.tickCountInTurn = 0;
        gameInfo.tickRecordPlayerId = mover->playerId;
        // Only the first listed piece is taken as the mover's. With an empty list or an unknown
        // piece `moveInfo` stays empty, and no point is spent.
        if (!msg.playerinfo().ludochesslist().empty())
            result->moveInfo = ResolveMoveMsg(*mover, msg.playerinfo().ludochesslist(0));
        if (result->moveInfo)
            SpendPoint(gameInfo.pointList, *result->moveInfo);
    }

    // Set by each accepted push, so a move without a victim also clears the flag of the one
    // before.
    gameInfo.needCheckTick = victim != nullptr;
    if (victim)
    {
        ++gameInfo.tickCountInTurn;
        result->backList = ResolveBackMoves(*victim, msg.gobackinfo());
    }
    QZEntry::Event->Emit(EnumSocketEvent::SyncMoveResult, MoveResult(result));
}

void GameController::OnSyncPlayerQuitGame(const Pb::Ludo::LudoSyncQuitGame& msg)
{
    if (!msg.has_quitplayerinfo())
        return;
    QZLog::LogLawnGreen("LudoSyncQuitGame Received");
    const auto player = FindPlayer(msg.quitplayerinfo());
    if (!player)
        return;

    // When the local player is the one who quit, the entry is told to dispose itself and the
    // pieces are left as they are.
    if (gameInfo.IsSelf(player->playerId))
    {
        QZEntry::Event->Emit(QZFrame::FrameMsg::EntryDispose, std::string(Flutter::VexaQuitType::VexaQuitRoom));
        return;
    }

    // Nobody moved by choice here, so `moveInfo` stays empty and the pieces travel in `backList`,
    // as captured ones do.
    const auto result = std::make_shared<GameMoveResultArgs>();
    result->backList = ResolveBackMoves(*player, msg.quitplayerinfo());
    QZEntry::Event->Emit(EnumSocketEvent::SyncPlayerQuitGame, player, MoveResult(result));
}

} // namespace Ludo
