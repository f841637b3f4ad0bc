#pragma once

#include "ludo/game/model/GameArgs.h"
#include "ludo/game/pieces/ChessComponent.h"

namespace Ludo
{

/// Walks a piece from cell to cell, or flies it back to its base, and announces the start and the end.
class ChessMoveComponent : public ChessComponent
{
public:
    int moveCount = 0; ///< steps begun in this walk

    /// The result must have a mover.
    void OnChessMove(const MoveResult& moveResult);
    /// Does nothing unless the result sends this piece back.
    void OnTickMoveBack(const MoveResult& moveResult);
    /// Visits the world positions in order, taking `time` seconds for each.
    void PlayMove(std::vector<Engine::Vec2> path, float time, const MoveResult& moveResult);
    /// Abandons any walk or flight, unannounced.
    void Stop();

protected:
    void OnDestroy() override;

private:
    void OnChessMoveStart(const MoveResult& moveResult);
    void OnChessMoveComplete(const MoveResult& moveResult);
};

} // namespace Ludo
