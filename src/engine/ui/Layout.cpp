/*
 * Measures the active children as one block, aligns that block within the padded rectangle, and
 * then places each child in it. The base class handles padding, alignment and requests for a new
 * pass, while the line and the grid supply BlockSize and Arrange. BlockSize serves both
 * PreferredSize and OnLayout, so the two methods of a subclass must agree on sizes and skip the
 * same inactive children.
 */
#include "engine/ui/Layout.h"

#include "engine/content/Attributes.h"
#include "engine/scene/Object.h"

#include <algorithm>

namespace Engine
{
namespace
{

void PlaceCorner(Object& child, Vec2 bottomLeft)
{
    // A local position places the pivot, not the corner: a 40 by 20 child with its pivot at (0.5,
    // 0.5) and its corner at (10, 20) goes to (30, 30).
    child.SetLocalPosition(bottomLeft + child.Pivot() * child.Size());
}

} // namespace

Vec2 Layout::PreferredSize(float maxWidth) const
{
    const Vec2 padding(_padding.left + _padding.right, _padding.top + _padding.bottom);
    // The children are measured in what the padding leaves, and the padding is added back. An
    // unlimited width stays infinite through the subtraction.
    return BlockSize(maxWidth - padding.x) + padding;
}

void Layout::Configure(const Attributes& attributes)
{
    _padding = attributes.Sides("padding");
    _alignment = attributes.Alignment("align", _alignment);
}

void Layout::OnChildrenChanged()
{
    Remeasure(GetObject());
    RequestLayout();
}

void Layout::OnLayout()
{
    if (!IsEnabled())
        return;
    const Rect rect = GetObject().LocalRect();
    const Rect room{rect.min + Vec2(_padding.left, _padding.bottom), rect.max - Vec2(_padding.right, _padding.top)};
    const Vec2 size = BlockSize(room.Size().x);
    // In a room 100 wide, a block of 60 aligned at 0.5 starts 20 from the left.
    const Vec2 corner = room.min + (room.Size() - size) * _alignment;
    Arrange({corner, corner + size});
}

void LineLayout::Configure(const Attributes& attributes)
{
    Layout::Configure(attributes);
    _spacing = attributes.Float("spacing");
    _reversed = attributes.Flag("reverse");
}

Vec2 LineLayout::BlockSize(float /*maxWidth*/) const
{
    const int across = 1 - _axis;
    Vec2 size(0);
    float gap = 0;
    for (const Object& child : GetObject().Children())
    {
        if (!child.IsActive())
            continue;
        // The gap is 0 before the first child, so three children of 10 with a spacing of 5 take
        // 40.
        size[_axis] += gap + child.Size()[_axis];
        size[across] = std::max(size[across], child.Size()[across]);
        gap = _spacing;
    }
    return size;
}

void LineLayout::Arrange(const Rect& block)
{
    // As y points up, a column has to descend to read from the top; reversing flips either
    // direction.
    const bool ascends = (_axis == 0) != _reversed;
    float used = 0;
    for (Object& child : GetObject().Children())
    {
        if (!child.IsActive())
            continue;
        const Vec2 size = child.Size();
        Vec2 corner = block.min + (block.Size() - size) * Alignment();
        // Replaces the aligned value along the line. Descending from 100 with a spacing of 10, a
        // child of 30 starts at 70 and the next, of 20, at 40.
        corner[_axis] = ascends ? block.min[_axis] + used : block.max[_axis] - used - size[_axis];
        PlaceCorner(child, corner);
        used += size[_axis] + _spacing;
    }
}

void Grid::SetCells(Vec2 size, Vec2 spacing)
{
    _cell = size;
    _spacing = spacing;
    OnChildrenChanged();
}

void Grid::Configure(const Attributes& attributes)
{
    Layout::Configure(attributes);
    _cell = attributes.Vector("cell", _cell);
    _spacing = attributes.Vector("spacing");
    _columns = attributes.Int("columns");
    // The sum is a divisor in both BlockSize and Arrange.
    if (_cell.x + _spacing.x <= 0)
        attributes.Refuse("cell", "above 0");
}

Vec2 Grid::BlockSize(float maxWidth) const
{
    const auto count = static_cast<float>(std::ranges::count_if(GetObject().Children(), &Object::IsActive));
    if (count == 0)
        return Vec2(0);
    const Vec2 pitch = _cell + _spacing;
    // The last column needs no spacing after it, hence the one added: a width of 320 with cells of
    // 100 and a spacing of 10 gives 330 / 110 = 3. The small extra keeps rounding from losing a
    // column that just fits.
    const float most =
        _columns > 0 ? static_cast<float>(_columns) : std::floor((maxWidth + _spacing.x) / pitch.x + 0.001f);
    // An unlimited width ends up as one row of all the children. The early return for 0 keeps the
    // upper bound from falling below 1.
    const float columns = std::clamp(most, 1.0f, count);
    return Vec2(columns, std::ceil(count / columns)) * pitch - _spacing;
}

void Grid::Arrange(const Rect& block)
{
    const Vec2 pitch = _cell + _spacing;
    // Recovers the column count that BlockSize chose, rounding away float error. An empty block
    // gives 0, which the lower bound raises to 1 before it divides.
    const long columns = std::max(std::lround((block.Size().x + _spacing.x) / pitch.x), 1L);
    long index = 0;
    for (Object& child : GetObject().Children())
    {
        if (!child.IsActive())
            continue;
        // The size comes first, as PlaceCorner reads it.
        child.SetSize(_cell);
        // With 3 columns, child 4 goes one step right and one down.
        const Vec2 steps(index % columns, -(index / columns));
        PlaceCorner(child, Vec2(block.min.x, block.max.y - _cell.y) + steps * pitch);
        ++index;
    }
}

} // namespace Engine
