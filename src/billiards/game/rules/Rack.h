#pragma once

#include "billiards/game/model/CGameData.h"
#include "engine/core/Math.h"

#include <array>

namespace Billiards
{
struct RackSlot
{
    int BallNum = 0;
    Engine::Vec2 Pos{0}; ///< In the table's frame.
};

using Rack = std::array<RackSlot, CGameData::BallCount - 1>;

/// The triangle, apex first: the 1 at the apex, the 8 in the middle, and stripes and solids in turn, in random order.
Rack MakeRack(float tableHeight);
/// Where the cue ball lies for the break.
Engine::Vec2 BreakSpot(float tableHeight);
} // namespace Billiards
