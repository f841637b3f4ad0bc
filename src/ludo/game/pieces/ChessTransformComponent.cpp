/*
 * Places and scales a piece's object.
 */
#include "ludo/game/pieces/ChessTransformComponent.h"

#include "engine/scene/Object.h"

namespace Ludo
{

void ChessTransformComponent::RefreshChessPosition(Engine::Vec2 offPos)
{
    Engine::Object& piece = GetObject();
    piece.SetWorldPosition(GameConfigData::GetCellPosByKey(GetCellKey()));
    // Added to the freshly set cell position, so offsets do not pile up over repeated calls.
    piece.SetLocalPosition(piece.LocalPosition() + offPos);
}

void ChessTransformComponent::RefreshScale(Engine::Vec2 scale)
{
    GetObject().SetLocalScale(scale);
}

} // namespace Ludo
