#pragma once

#include "engine/core/Math.h"

namespace Ludo
{

/// How one of the pieces that share a cell is drawn.
struct StackPlace
{
    float scale = 1;
    Engine::Vec2 offset; ///< from the cell's centre, in board units
};

/// The place of piece `index` of the `count` on a cell: side by side, and the smaller the more there are.
StackPlace GetStackPlace(int index, int count);
/// The same on an end cell, whose triangle points another way at each screen position.
StackPlace GetEndPlace(int index, int count, int screenPos);

} // namespace Ludo
