/*
 * Divides the area into shelves of full width, each with a list of its free gaps, starting as one
 * empty shelf. Taking cuts from the left end of a gap; releasing gives the span back, merges gaps
 * that touch, and joins neighbouring empty shelves so that their height can be divided anew.
 */
#include "engine/render/ShelfPacker.h"

#include <algorithm>
#include <climits>

namespace Engine
{

ShelfPacker::ShelfPacker(int width, int height) : _width(width), _shelves{{0, height, {{0, width}}}} {}

std::optional<PixelRect> ShelfPacker::Take(int width, int height)
{
    constexpr int HeightStep = 8;
    const auto isWideEnough = [width](const Gap& gap) { return gap.width >= width; };

    // A new shelf counts as wasting half the height: one in use is preferred only when it fits better than that.
    auto best = _shelves.end();
    int leastWaste = INT_MAX;
    for (auto shelf = _shelves.begin(); shelf != _shelves.end(); ++shelf)
    {
        // For a height of 20, an empty shelf counts as wasting 18: a used shelf 30 high wastes 10
        // and wins, one 40 high wastes 20 and loses.
        const int waste = IsEmpty(*shelf) ? height / 2 + HeightStep : shelf->height - height;
        if (shelf->height >= height && waste < leastWaste && std::ranges::any_of(shelf->gaps, isWideEnough))
        {
            best = shelf;
            leastWaste = waste;
        }
    }
    if (best == _shelves.end())
        return std::nullopt;

    // An empty shelf is cut to a multiple of 8: a height of 20 takes 24, and the rest becomes an
    // empty shelf below.
    if (const int rounded = (height + HeightStep - 1) / HeightStep * HeightStep;
        IsEmpty(*best) && best->height > rounded)
    {
        Shelf rest{best->y + rounded, best->height - rounded, best->gaps};
        best->height = rounded;
        // Inserting can move the shelves in memory, so best is found again from the result.
        best = _shelves.insert(best + 1, std::move(rest)) - 1;
    }

    const auto gap = std::ranges::find_if(best->gaps, isWideEnough);
    const PixelRect area{gap->x, best->y, width, height};
    *gap = {gap->x + width, gap->width - width};
    if (gap->width == 0)
        best->gaps.erase(gap);
    return area;
}

void ShelfPacker::Release(const PixelRect& area)
{
    // A shelf in use keeps its y, which therefore identifies it. The area must be one that Take
    // returned and that has not been released since.
    std::vector<Gap>& gaps = std::ranges::find(_shelves, area.y, &Shelf::y)->gaps;
    gaps.insert(std::ranges::upper_bound(gaps, area.x, {}, &Gap::x), {area.x, area.width});
    // Runs backwards, so that erasing does not shift the gaps still to be looked at.
    for (size_t i = gaps.size() - 1; i > 0; --i)
    {
        if (gaps[i - 1].x + gaps[i - 1].width != gaps[i].x)
            continue;
        gaps[i - 1].width += gaps[i].width;
        gaps.erase(gaps.begin() + static_cast<ptrdiff_t>(i));
    }

    for (size_t i = _shelves.size() - 1; i > 0; --i)
    {
        if (!IsEmpty(_shelves[i - 1]) || !IsEmpty(_shelves[i]))
            continue;
        _shelves[i - 1].height += _shelves[i].height;
        _shelves.erase(_shelves.begin() + static_cast<ptrdiff_t>(i));
    }
}

bool ShelfPacker::IsEmpty(const Shelf& shelf) const
{
    // Touching gaps are merged on release, so an unused shelf has exactly one gap of full width.
    return shelf.gaps.size() == 1 && shelf.gaps[0].width == _width;
}

} // namespace Engine
