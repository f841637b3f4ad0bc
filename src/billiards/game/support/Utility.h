#pragma once

#include "engine/core/Math.h"

namespace Billiards::Utility
{
/// (sin, cos) of an angle in degrees.
Engine::Vec2 GetVector2ByAngle(float angle);
/// Degrees counter-clockwise from (1, 0), above -180 and up to 180.
float GetAngleByVector2(Engine::Vec2 direction);
/// The same from any direction to another; 0 when either is zero.
float SignedAngle(Engine::Vec2 from, Engine::Vec2 to);
/// The screen's aspect over that of the 750 x 1334 design: below 1 on a taller screen.
float GetCanvasRadio();
} // namespace Billiards::Utility

namespace Billiards::MathUtility
{
constexpr float RadianToAngle(float radians)
{
    return Engine::ToDegrees(radians);
}

constexpr float AngleToRadian(float degrees)
{
    return Engine::ToRadians(degrees);
}
} // namespace Billiards::MathUtility
