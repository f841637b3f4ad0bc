#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <vector>

namespace Engine
{

/// The outline of a collider.
struct Shape
{
    enum class Kind
    {
        /// One point and the radius.
        Circle,
        /// Convex and filled.
        Polygon,
        Line
    };

    struct Touch
    {
        /// How far the moving circle gets.
        float distance = 0;
        /// On this shape.
        Vec2 point{0};
        /// From this shape towards the circle's centre.
        Vec2 normal{0};
    };

    Shape Transformed(const Affine& transform) const;
    Rect Bounds() const;
    bool Contains(Vec2 point) const;
    /// Where a circle that moves along a unit direction first touches this shape; at 0 if it overlaps already.
    std::optional<Touch> Sweep(Vec2 origin, float circleRadius, Vec2 direction) const;

    size_t SideCount() const;
    /// The point after `index`, wrapping round.
    Vec2 After(size_t index) const { return points[(index + 1) % points.size()]; }

    Kind kind = Kind::Circle;
    std::vector<Vec2> points{Vec2(0)};
    float radius = 0;
};

} // namespace Engine
