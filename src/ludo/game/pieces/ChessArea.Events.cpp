/*
 * Turns match and interface events into orders for the pieces. A request to choose marks the
 * pieces that qualify, and a choice or the start of a player's move clears the marks. A move
 * result goes to the one piece that moves; when it arrives, the area plays the effects and then
 * either sends captured pieces back or restacks the shared cells.
 */
#include "ludo/game/pieces/ChessArea.h"

#include "frame/QZEntry.h"
#include "frame/audio/AudioMgr.h"
#include "frame/event/EventMgr.h"
#include "frame/log/QZLog.h"
#include "ludo/game/GameController.h"
#include "ludo/game/pieces/ChessItem.h"
#include "ludo/game/support/CAudio.h"

namespace Ludo
{

using QZFrame::QZEntry;

void ChessArea::InitEvent()
{
    auto& events = *QZEntry::Event;
    events.On(EnumSocketEvent::SyncPlayerRoll, this, &ChessArea::OnSyncRollHandler);
    events.On(EnumSocketEvent::SyncPlayerSelectChess, this, &ChessArea::OnSelectChessHandler);
    events.On(EnumSocketEvent::SyncRollResult, this, &ChessArea::OnSyncRollResultHandler);
    events.On(EnumUIEvent::GameSelectChessEnd, this, &ChessArea::OnSelectChessEndHandler);
    events.On(EnumSocketEvent::SyncMoveResult, this, &ChessArea::OnSyncMoveChessHandler);
    events.On(EnumUIEvent::GameEmitChessMoveStart, this, &ChessArea::OnChessMoveStartHandler);
    events.On(EnumUIEvent::GameEmitChessMoveEnd, this, &ChessArea::OnChessMoveEndHandler);
    events.On(EnumSocketEvent::SyncPlayerQuitGame, this, &ChessArea::OnPlayerQuitHandler);
}

void ChessArea::OnSyncRollHandler()
{
    // The master's own pieces keep their marks, since the turn may still be theirs to use.
    for (const auto& piece : allChessDic)
    {
        if (piece->playerInfo->playerId != GameController::gameInfo.masterPId)
            piece->RemoveClickAndFlicker();
    }
}

void ChessArea::OnSelectChessHandler()
{
    for (const auto& piece : allChessDic)
        piece->CheckClickerAndFlicker();
}

void ChessArea::OnSyncRollResultHandler()
{
    // This can only take marks away. New ones wait for the request to choose, even if the new
    // points would allow them.
    for (const auto& piece : allChessDic)
        piece->CheckRemoveFlicker();
    RefreshChessTransform();
}

void ChessArea::OnSelectChessEndHandler()
{
    for (const auto& piece : allChessDic)
        piece->RemoveClickAndFlicker();
}

void ChessArea::OnSyncMoveChessHandler(const MoveResult& moveResult)
{
    if (!moveResult || !moveResult->moveInfo)
        return;
    // The piece is found by its owner and the id it had before the move; an unknown one is
    // ignored.
    if (ChessItem* piece = Find(moveResult->moveInfo->playerId, moveResult->moveInfo->beforeInfo.id))
    {
        // Raises the icon again, in place of the scale that its last stack gave it.
        piece->DoChessIconScale();
        piece->OnChessMove(moveResult);
    }
}

void ChessArea::OnChessMoveStartHandler(const MoveResult& moveResult)
{
    // A quitter's pieces can fly home while we are choosing; that must not cost us the turn.
    if (moveResult)
        OnSelectChessEndHandler();
}

void ChessArea::OnChessMoveEndHandler(const MoveResult& moveResult)
{
    if (!moveResult || !moveResult->moveInfo)
        return;

    const GameInfo& game = GameController::gameInfo;
    // Finishing and capturing are checked separately, so one result can set off both.
    if (moveResult->moveInfo->nowInfo.IsInEnd())
    {
        QZLog::LogOrange("播放end动画");
        QZEntry::Event->Emit(EnumUIEvent::PlayChessEndEffect,
                             GameMovieArgs{.imageCount = GameConfigData::EndEffectImageCount,
                                           .time = GameConfigData::EndEffectTime,
                                           .type = EnumMovieType::End,
                                           .playerInfo = game.GetPlayerByPlayerId(moveResult->moveInfo->playerId)});
        QZEntry::Audio->PlaySound(CAudio::ArriveEnd);
    }

    // Without captures the move is over and the cells can be restacked. With captures no restack
    // is done here: each piece gets the whole result and passes it to its move component.
    if (moveResult->backList.empty())
    {
        RefreshChessTransform();
    }
    else
    {
        QZEntry::Audio->PlaySound(CAudio::TickBack);
        for (const auto& piece : allChessDic)
            piece->OnTickMoveBack(moveResult);
    }

    // The first capture in a run makes the count 1 and plays nothing; the second makes it 2 and
    // plays the combo. The flag keeps a later move without a capture from repeating it.
    if (game.needCheckTick && game.tickCountInTurn > 1)
        QZEntry::Event->Emit(EnumUIEvent::PlayTickComboEffect);
}

void ChessArea::OnPlayerQuitHandler(const PlayerPtr& quitter, const MoveResult& moveResult)
{
    // A winner who leaves keeps his pieces where they are. The quitter must not be null.
    if (quitter->isWin)
        return;
    for (const auto& piece : allChessDic)
        piece->OnTickMoveBack(moveResult);
}

} // namespace Ludo
