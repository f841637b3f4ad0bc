/*
 * Cuts textured convex polygons by a stack of convex shapes and hands the remaining pieces to an
 * output. Pushing a shape appends its outline to one shared list of spokes, and closing it removes
 * duplicates, fixes the direction and records its range. Cutting recurses from the newest shape to
 * the oldest, edge by edge; where a fading shape cut something, the rim is cut out as extra pieces
 * with falling alpha. Shapes and spokes must shrink together, newest first.
 */
#include "engine/render/ClipStack.h"

#include <glm/common.hpp>

#include <algorithm>

namespace Engine
{
namespace
{

/// Positive to the left of the line from `a` to `b`, in proportion to the distance.
float Side(Vec2 a, Vec2 b, Vec2 point)
{
    // For the line from (0, 0) to (2, 0), the point (1, 3) gives 2 * 3 = 6: its distance 3 times
    // the line's length 2.
    return (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
}

void Copy(const Polygon& from, Polygon& to)
{
    to.count = from.count;
    std::copy_n(from.corners.begin(), from.count, to.corners.begin());
}

/// Keeps what is left of the line from `a` to `b`. Answers whether anything was cut off.
bool KeepLeft(Polygon& polygon, Vec2 a, Vec2 b)
{
    const std::span corners(polygon.corners.data(), polygon.count);
    // Corners on the line count as kept. An empty polygon also ends here, unchanged.
    if (std::ranges::all_of(corners, [&](const Polygon::Corner& corner) { return Side(a, b, corner.position) >= 0; }))
        return false;

    Polygon kept;
    // One step can add two corners, the old one and a crossing, so it stops while there is still
    // room for both.
    for (size_t i = 0; i < corners.size() && kept.count + 2 <= kept.corners.size(); ++i)
    {
        const Polygon::Corner& from = corners[i];
        const Polygon::Corner& to = corners[(i + 1) % corners.size()];
        const float fromSide = Side(a, b, from.position);
        const float toSide = Side(a, b, to.position);
        if (fromSide >= 0)
            kept.corners[kept.count++] = from;
        if ((fromSide >= 0) == (toSide >= 0))
            continue;
        // Sides of 6 and -2 cross at 6 / 8 = 0.75 of the way. The divisor cannot be zero, as one
        // side is negative and the other is not.
        const float t = fromSide / (fromSide - toSide);
        kept.corners[kept.count++] = {from.position + (to.position - from.position) * t, Lerp(from.uv, to.uv, t),
                                      Lerp(from.alpha, to.alpha, t)};
    }
    Copy(kept, polygon);
    return true;
}

bool Touches(const Polygon& polygon, const Rect& bounds)
{
    Rect own{polygon.corners[0].position, polygon.corners[0].position};
    for (size_t i = 1; i < polygon.count; ++i)
        own = {glm::min(own.min, polygon.corners[i].position), glm::max(own.max, polygon.corners[i].position)};
    // Sharing no more than an edge does not count as touching.
    return own.min.x < bounds.max.x && own.max.x > bounds.min.x && own.min.y < bounds.max.y && own.max.y > bounds.min.y;
}

} // namespace

void ClipStack::PushRounded(const Rect& rect, Vec2 radii, const Affine& toScreen)
{
    const size_t first = _spokes.size();
    const Vec2 scale(Length(toScreen.x), Length(toScreen.y));
    const Vec2 half = rect.Size() / 2.0f;
    // At one pixel across or less, the inner points would meet or pass each other. The shape is
    // still pushed, without spokes, so that it hides everything and the depth grows as the caller
    // expects.
    if (half.x * scale.x <= 0.5f || half.y * scale.y <= 0.5f)
        return CloseShape(first, false);

    radii = glm::min(radii, half);
    const bool isRound = radii.x * scale.x >= 1 && radii.y * scale.y >= 1;
    // The product is zero when the rectangle's x axis runs along either screen axis, so quarter
    // turns stay sharp as well.
    const bool fades = isRound || std::abs(toScreen.x.x * toScreen.x.y) > 1e-3f * scale.x * scale.x;
    const Vec2 fade = fades ? 0.5f / scale : Vec2(0);

    // Enough segments to stay within an eighth of a pixel of the curve.
    const float radius = std::max(radii.x * scale.x, radii.y * scale.y);
    // A radius of 16 pixels gives 2 + 1.5 * 4 = 8 segments. The cap of 18 means at most 4 * 19 =
    // 76 spokes; as each edge adds at most one corner to a convex piece, a quad leaves one such
    // shape with no more than 80 of the 96 corners.
    const int segments = isRound ? static_cast<int>(std::min(2 + 1.5f * std::sqrt(radius), 18.0f)) : 0;

    constexpr Vec2 Quadrants[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    for (int quadrant = 0; quadrant < 4; ++quadrant)
    {
        const Vec2 centre = rect.Center() + Quadrants[quadrant] * (isRound ? half - radii : half);
        for (int i = 0; i <= segments; ++i)
        {
            Vec2 outward = Quadrants[quadrant];
            Vec2 point = centre;
            if (isRound)
            {
                // Each quadrant starts where the last one ended: with 8 segments, quadrant 1
                // begins at 8 / 8 of a quarter turn. The doubled points are removed on closing.
                const float angle = Pi / 2 * static_cast<float>(quadrant * segments + i) / static_cast<float>(segments);
                outward = {std::cos(angle), std::sin(angle)};
                point += outward * radii;
            }
            _spokes.push_back({toScreen.Point(point - outward * fade), toScreen.Point(point + outward * fade)});
        }
    }
    CloseShape(first, fades);
}

void ClipStack::PushSharp(std::span<const Vec2> points, const Affine& toScreen)
{
    const size_t first = _spokes.size();
    for (const Vec2 point : points)
        _spokes.push_back({toScreen.Point(point), toScreen.Point(point)});
    CloseShape(first, false);
}

void ClipStack::CloseShape(size_t first, bool fades)
{
    // An edge with no length has no direction.
    const auto coincide = [](const Spoke& a, const Spoke& b) { return Distance(a.inner, b.inner) < 0.05f; };
    const auto begin = static_cast<ptrdiff_t>(first);
    _spokes.erase(std::unique(_spokes.begin() + begin, _spokes.end(), coincide), _spokes.end());
    // The outline is a ring, so its last point is compared with its first too.
    if (_spokes.size() > first + 1 && coincide(_spokes[first], _spokes.back()))
        _spokes.pop_back();

    const std::span spokes = std::span(_spokes).subspan(first);
    // Measured at the outer points, so that a polygon touching just the faded rim is not rejected.
    Rect bounds = spokes.empty() ? Rect{} : Rect{spokes[0].outer, spokes[0].outer};
    float area = 0;
    for (size_t i = 1; i < spokes.size(); ++i)
    {
        bounds = {glm::min(bounds.min, spokes[i].outer), glm::max(bounds.max, spokes[i].outer)};
        area += Side(spokes[0].outer, spokes[i - 1].outer, spokes[i].outer);
    }
    // A mirroring transform turns the outline clockwise, and `KeepLeft` would then keep the
    // outside.
    if (area < 0)
        std::ranges::reverse(spokes);
    _shapes.push_back({first, spokes.size(), bounds, fades});
}

void ClipStack::PopTo(size_t depth)
{
    if (depth >= _shapes.size())
        return;
    // Spokes lie in the order of their shapes, so everything from the first dropped shape onwards
    // goes.
    _spokes.resize(_shapes[depth].first);
    _shapes.resize(depth);
}

void ClipStack::Cut(const Polygon& polygon, size_t depth, Output& output) const
{
    if (polygon.count < 3)
        return;
    if (depth == 0)
        return output.Take(polygon);
    const Shape& shape = _shapes[depth - 1];
    if (shape.count < 3 || !Touches(polygon, shape.bounds))
        return;

    const std::span spokes = std::span(_spokes).subspan(shape.first, shape.count);
    Polygon inside;
    Copy(polygon, inside);
    bool wasCut = false;
    for (size_t i = 0; i < spokes.size(); ++i)
        wasCut |= KeepLeft(inside, spokes[i].inner, spokes[(i + 1) % spokes.size()].inner);
    Cut(inside, depth - 1, output);

    // The rim is taken from the uncut polygon, since `inside` has already lost it. It goes on to
    // the older shapes like any other piece, so overlapping fades multiply.
    if (wasCut && shape.fades)
        for (size_t i = 0; i < spokes.size(); ++i)
            CutFringe(polygon, spokes[i], spokes[(i + 1) % spokes.size()], depth - 1, output);
}

void ClipStack::CutFringe(const Polygon& polygon, const Spoke& from, const Spoke& to, size_t depth,
                          Output& output) const
{
    Polygon fringe;
    Copy(polygon, fringe);
    // The four lines run counter-clockwise round the strip between two spokes. The inner edge is
    // walked backwards, from `to` to `from`, to keep what lies outside it.
    KeepLeft(fringe, to.inner, from.inner);
    KeepLeft(fringe, from.inner, from.outer);
    KeepLeft(fringe, from.outer, to.outer);
    KeepLeft(fringe, to.outer, to.inner);

    // The inner edge's value stands for full alpha: if it is 8, a corner at 2 gets 0.25 and one on
    // the outer edge gets 0. A strip without width becomes invisible instead of dividing by zero.
    const float width = Side(from.outer, to.outer, from.inner);
    for (Polygon::Corner& corner : std::span(fringe.corners.data(), fringe.count))
        corner.alpha *= width > 0 ? std::clamp(Side(from.outer, to.outer, corner.position) / width, 0.0f, 1.0f) : 0;
    Cut(fringe, depth, output);
}

} // namespace Engine
