#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine
{

/// A colour as textures store it. Alpha is not premultiplied.
struct Pixel
{
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, row by row from the top.
class Bitmap
{
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsEmpty() const { return _pixels.empty(); }
    Pixel* Data() { return _pixels.data(); }
    const Pixel* Data() const { return _pixels.data(); }
    Pixel& At(int x, int y) { return _pixels[static_cast<size_t>(y) * _width + x]; }
    const Pixel& At(int x, int y) const { return _pixels[static_cast<size_t>(y) * _width + x]; }

    /// Half as wide and high, rounded up. Clear pixels add nothing to the colour.
    Bitmap Halved() const;

    /// A copy with its outermost pixels repeated once all round, so that filtering never reads a neighbour in an atlas.
    Bitmap Padded() const;

    /// Gives clear pixels the colour of their visible neighbours, so that filtering leaves no dark fringe.
    void BleedColors();

private:
    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

} // namespace Engine
