#pragma once

#include "engine/core/Math.h"

#include <span>

/// Where the player who has the ball in hand may put it. Everything is in the table's frame.
namespace Billiards::CueBallPlacing
{
/// The nearest spot that is clear of the cushions and, for the break, no further up than the cue ball's spot in the
/// rack (`BreakSpot`), through which the cloth's line is drawn.
Engine::Vec2 Clamp(Engine::Vec2 spot, const Engine::Rect& cushions, bool isBreak, float tableHeight);
/// Tests a square around each ball, so it refuses some spots that are diagonally just clear.
bool IsFree(Engine::Vec2 spot, std::span<const Engine::Vec2> balls);
} // namespace Billiards::CueBallPlacing
