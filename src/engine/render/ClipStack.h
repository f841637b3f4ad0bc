#pragma once

#include "engine/core/Math.h"

#include <array>
#include <span>
#include <vector>

namespace Engine
{

/// A convex piece of a picture on the screen.
struct Polygon
{
    struct Corner
    {
        Vec2 position;
        Vec2 uv;
        float alpha;
    };

    std::array<Corner, 96> corners;
    size_t count = 0;
};

/// Convex shapes, in screen pixels, that cut polygons before they are batched. A mask therefore costs no draw call.
class ClipStack
{
public:
    class Output
    {
    public:
        virtual void Take(const Polygon& piece) = 0;

    protected:
        ~Output() = default;
    };

    /// A rectangle with elliptic corners, seen through `toScreen`. Curved and slanted edges fade over one pixel.
    void PushRounded(const Rect& rect, Vec2 radii, const Affine& toScreen);
    /// A convex shape with sharp edges.
    void PushSharp(std::span<const Vec2> points, const Affine& toScreen);

    size_t Depth() const { return _shapes.size(); }
    void PopTo(size_t depth);

    /// Hands on the pieces of the polygon that lie inside every shape.
    void Cut(const Polygon& polygon, Output& output) const { Cut(polygon, _shapes.size(), output); }

private:
    /// The picture is whole inside the inner points and gone outside the outer ones.
    struct Spoke
    {
        Vec2 inner;
        Vec2 outer;
    };

    /// Its spokes go round counter-clockwise. With fewer than three, nothing is inside.
    struct Shape
    {
        size_t first;
        size_t count;
        Rect bounds;
        bool fades;
    };

    void CloseShape(size_t first, bool fades);
    void Cut(const Polygon& polygon, size_t depth, Output& output) const;
    void CutFringe(const Polygon& polygon, const Spoke& from, const Spoke& to, size_t depth, Output& output) const;

    std::vector<Shape> _shapes;
    std::vector<Spoke> _spokes;
};

} // namespace Engine
