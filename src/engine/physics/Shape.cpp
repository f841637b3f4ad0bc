/*
 * Holds the geometry of collider outlines: transforming, bounding, testing a point and sweeping a
 * circle. Sweep splits an outline into flat sides and discs at its points, tests each part, and
 * keeps the nearest touch. A circle has no sides and a single disc; the corners of a polygon or
 * line are discs of the shape's radius, by default 0. The points must never be empty.
 */
#include "engine/physics/Shape.h"

#include <algorithm>

namespace Engine
{
namespace
{

using Touch = Shape::Touch;

// Shrinks the moving circle to a point and grows the disc by its radius. With the centre at (10,
// 3), radii 2 and 3 and direction (1, 0), reach is 5, ahead 10 and aside 3, so the distance is 10
// - 4 = 6 and the normal (-0.8, -0.6).
std::optional<Touch> SweepDisc(Vec2 center, float radius, Vec2 origin, float circleRadius, Vec2 direction)
{
    const Vec2 toCenter = center - origin;
    const float reach = radius + circleRadius;
    float distance = 0;
    if (Length(toCenter) > reach)
    {
        const float ahead = Dot(toCenter, direction);
        const float aside = Cross(direction, toCenter);
        if (ahead <= 0 || std::abs(aside) > reach)
            return std::nullopt;
        distance = ahead - std::sqrt(reach * reach - aside * aside);
    }
    const Vec2 normal = Normalized(direction * distance - toCenter);
    return Touch{distance, center + normal * radius, normal};
}

/// The flat part only; the two ends are discs of no radius.
std::optional<Touch> SweepSide(Vec2 from, Vec2 to, Vec2 origin, float circleRadius, Vec2 direction)
{
    // The normal is turned to the side where the circle starts, which makes a side solid from
    // both. For a side from (0, 0) to (4, 0), a circle of radius 1 at (1, 3) moving along (0, -1)
    // has gap 2 and closing 1, and touches (1, 0) at distance 2.
    const Vec2 along = Normalized(to - from);
    Vec2 normal(-along.y, along.x);
    if (Dot(origin - from, normal) < 0)
        normal = -normal;

    const float gap = Dot(origin - from, normal) - circleRadius;
    const float closing = -Dot(direction, normal);
    // A circle that is clear of the side and moves along it or away never meets it; this also
    // keeps the division below from a zero closing.
    if (gap > 0 && closing <= 0)
        return std::nullopt;
    const float distance = gap > 0 ? gap / closing : 0;
    const float reached = Dot(origin + direction * distance - from, along);
    if (reached <= 0 || reached >= Distance(from, to))
        return std::nullopt;
    return Touch{distance, from + along * reached, normal};
}

} // namespace

Shape Shape::Transformed(const Affine& transform) const
{
    Shape result = *this;
    for (Vec2& point : result.points)
        point = transform.Point(point);
    // A circle stays a circle under uneven scale: scaled by 2 and 3, its radius triples.
    result.radius *= std::max(Length(transform.x), Length(transform.y));
    return result;
}

Rect Shape::Bounds() const
{
    Rect bounds{points.front(), points.front()};
    for (const Vec2 point : points)
    {
        bounds.min = {std::min(bounds.min.x, point.x), std::min(bounds.min.y, point.y)};
        bounds.max = {std::max(bounds.max.x, point.x), std::max(bounds.max.y, point.y)};
    }
    return {bounds.min - radius, bounds.max + radius};
}

bool Shape::Contains(Vec2 point) const
{
    if (kind != Kind::Polygon)
        return kind == Kind::Circle && Distance(point, points.front()) <= radius;
    // A point is inside when it lies on the same side of every edge, whichever way round the
    // corners run, so a mirrored polygon works too. A point on an edge gives 0, which counts for
    // neither side.
    bool left = false, right = false;
    for (size_t i = 0; i < points.size(); ++i)
    {
        const float side = Cross(After(i) - points[i], point - points[i]);
        left = left || side > 0;
        right = right || side < 0;
    }
    return left != right;
}

size_t Shape::SideCount() const
{
    return kind == Kind::Polygon ? points.size() : points.size() - 1;
}

std::optional<Touch> Shape::Sweep(Vec2 origin, float circleRadius, Vec2 direction) const
{
    // Without this, a small circle deep inside would pass on to the far side and report that from
    // within.
    if (kind == Kind::Polygon && Contains(origin))
        return Touch{0, origin, -direction};

    std::optional<Touch> first;
    const auto consider = [&](const std::optional<Touch>& touch) {
        if (touch && (!first || touch->distance < first->distance))
            first = touch;
    };
    for (size_t i = 0; i < SideCount(); ++i)
        consider(SweepSide(points[i], After(i), origin, circleRadius, direction));
    for (const Vec2 point : points)
        consider(SweepDisc(point, radius, origin, circleRadius, direction));
    return first;
}

} // namespace Engine
