/*
 * Builds, inverts and applies flat affine frames.
 */
#include "engine/core/Math.h"

namespace Engine
{

Affine Affine::From(Vec2 position, float degrees, Vec2 scale)
{
    // Without a turn the off-axis parts stay exactly 0, with no rounding from sine and cosine.
    if (degrees == 0)
        return {{scale.x, 0}, {0, scale.y}, position};
    const float sine = std::sin(ToRadians(degrees));
    const float cosine = std::cos(ToRadians(degrees));
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const
{
    const Vec2 half = rect.Size() * 0.5f;
    // The absolute values give the farthest extent of the corners: half sizes (2, 1) turned by 90
    // degrees reach (1, 2).
    const Vec2 reach(std::abs(x.x * half.x) + std::abs(y.x * half.y), std::abs(x.y * half.x) + std::abs(y.y * half.y));
    const Vec2 center = Point(rect.Center());
    return {center - reach, center + reach};
}

Affine Affine::Inverse() const
{
    const float determinant = Cross(x, y);
    if (determinant == 0)
        return {Vec2(0), Vec2(0), Vec2(0)};
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
    // Comes last because it needs the inverted axes.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

} // namespace Engine
