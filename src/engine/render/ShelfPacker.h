#pragma once

#include <optional>
#include <vector>

namespace Engine
{

/// Whole pixels, from the top left.
struct PixelRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Hands out rectangles of a fixed area, in rows of similar height, and takes them back for reuse.
class ShelfPacker
{
public:
    ShelfPacker(int width, int height);

    std::optional<PixelRect> Take(int width, int height);
    void Release(const PixelRect& area);

private:
    struct Gap
    {
        int x;
        int width;
    };

    struct Shelf
    {
        int y;
        int height;
        std::vector<Gap> gaps; ///< From left to right; no two touch.
    };

    bool IsEmpty(const Shelf& shelf) const;

    int _width;
    std::vector<Shelf> _shelves; ///< From top to bottom, covering the whole area.
};

} // namespace Engine
