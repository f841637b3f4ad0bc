#pragma once

#include "ludo/game/pieces/ChessComponent.h"

namespace Ludo
{

/// Puts a piece on its cell.
class ChessTransformComponent : public ChessComponent
{
public:
    /// `offPos` is in the piece area's units.
    void RefreshChessPosition(Engine::Vec2 offPos);
    void RefreshScale(Engine::Vec2 scale);
};

} // namespace Ludo
