#include "billiards/game/support/Utility.h"

#include "engine/core/Services.h"
#include "engine/platform/Platform.h"

namespace Billiards::Utility
{
using Engine::Vec2;

Vec2 GetVector2ByAngle(float angle)
{
    const auto radians = static_cast<float>(angle * std::numbers::pi / 180);
    return {std::sin(radians), std::cos(radians)};
}

float GetAngleByVector2(Vec2 direction)
{
    return SignedAngle({1, 0}, direction);
}

float SignedAngle(Vec2 from, Vec2 to)
{
    // Adding zero turns a negative zero, for which atan2 answers -180, into a positive one.
    return Engine::ToDegrees(std::atan2(Engine::Cross(from, to) + 0.0f, Engine::Dot(from, to) + 0.0f));
}

float GetCanvasRadio()
{
    constexpr float designAspect = 750.0f / 1334;
    const Vec2 screen = Engine::Use<Engine::Platform>().ScreenSize;
    return screen.x / screen.y / designAspect;
}
} // namespace Billiards::Utility
