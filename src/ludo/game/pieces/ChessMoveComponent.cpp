/*
 * Moves a piece by chaining tweens: the completion of one step starts the next with the rest of
 * the path, until the path is empty. A walk takes its steps from the cells between two positions,
 * while the flight back to base is a single step. Both run through PlayMove, where moveCount tells
 * the first step from later ones, so that a run announces its start once.
 */
#include "ludo/game/pieces/ChessMoveComponent.h"

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "frame/QZEntry.h"
#include "frame/audio/AudioMgr.h"
#include "frame/event/EventMgr.h"
#include "frame/log/QZLog.h"
#include "ludo/game/model/ChessPath.h"
#include "ludo/game/support/CAudio.h"

namespace Ludo
{

using Engine::Vec2;
using QZFrame::QZEntry;

namespace
{

constexpr float StepSeconds = 1.0f / 6;
constexpr float FlightSpeed = 100; ///< world units a second
} // namespace

void ChessMoveComponent::OnChessMove(const MoveResult& moveResult)
{
    const CellInfo& before = *moveResult->moveInfo->beforeInfo.cell;
    const CellInfo& now = *moveResult->moveInfo->nowInfo.cell;
    QZLog::LogOrange("起点:{};终点:{}", before.id, now.id);

    std::vector<Vec2> path;
    for (const CellInfo& cell : GetChessPath(before, now, playerInfo->playerId))
        path.push_back(GameConfigData::GetCellPosByKey(GameConfigData::GetCellKey(cell, playerInfo->playerId)));
    GetObject().MoveToFront();
    PlayMove(std::move(path), StepSeconds, moveResult);
}

// Expects the model to be updated already: an entry whose starting cell is still the piece's
// current one is skipped.
void ChessMoveComponent::OnTickMoveBack(const MoveResult& moveResult)
{
    for (const ChessMoveInfo& back : moveResult->backList)
    {
        if (back.playerId != playerInfo->playerId)
            return;
        if (back.beforeInfo.id != chessId || back.beforeInfo.cell == Info().cell)
            continue;

        const Vec2 slot = GameConfigData::GetCellPos(Pb::Ludo::BornArea, back.playerId, back.nowInfo.cell->id);
        // The piece of a player who leaves in mid-walk must not walk on out of its base.
        Stop();
        // The time follows from the distance, so 250 units take 2.5 seconds. Both events of a
        // flight carry a null result.
        PlayMove({slot}, Engine::Distance(slot, GetObject().WorldPosition()) / FlightSpeed, nullptr);
    }
}

// Three cells at StepSeconds take half a second: moveCount runs 1, 2, 3, with the start announced
// at 1 and the end after the third. An empty path announces the end at once.
void ChessMoveComponent::PlayMove(std::vector<Vec2> path, float time, const MoveResult& moveResult)
{
    if (path.empty())
    {
        OnChessMoveComplete(moveResult);
        return;
    }

    const Vec2 next = path.front();
    path.erase(path.begin());
    Engine::Tween::MoveWorld(GetObject(), next, time)
        .Eased(Engine::Ease::Linear)
        .OnStart([this, moveResult] {
            QZEntry::Audio->PlaySound(CAudio::ChessMove);
            if (++moveCount == 1)
                OnChessMoveStart(moveResult);
        })
        .OnComplete([this, path, time, moveResult] {
            QZEntry::Audio->StopSound(CAudio::ChessMove);
            PlayMove(path, time, moveResult);
        });
}

void ChessMoveComponent::Stop()
{
    Engine::Tween::KillAll(GetObject());
    // Left above zero, the count would miss 1 in the next run, and its start would go unannounced.
    moveCount = 0;
}

void ChessMoveComponent::OnChessMoveStart(const MoveResult& moveResult)
{
    QZEntry::Event->Emit(EnumUIEvent::GameEmitChessMoveStart, moveResult);
}

void ChessMoveComponent::OnChessMoveComplete(const MoveResult& moveResult)
{
    moveCount = 0;
    QZEntry::Event->Emit(EnumUIEvent::GameEmitChessMoveEnd, moveResult);
}

void ChessMoveComponent::OnDestroy()
{
    if (QZEntry::Audio)
        QZEntry::Audio->StopSound(CAudio::ChessMove);
}

} // namespace Ludo
