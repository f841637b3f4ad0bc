/*
 * Halves, pads and recolours pictures whose colours are not premultiplied, so colours are averaged
 * in proportion to alpha. Halving takes a fast whole-number path when both sides are even;
 * otherwise it finds the old rows and columns under each new pixel and mixes them by their shares.
 * Halving and padding leave the source alone and return a new bitmap, while bleeding rewrites
 * clear pixels in place.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace Engine
{
namespace
{

/// Averages pixels, each counting as much as it covers.
class PixelMix
{
public:
    void Add(Pixel pixel, unsigned share = 1)
    {
        // Colour counts by alpha times share, so a clear pixel adds nothing to the colour but
        // still thins the alpha through `_shares`.
        const unsigned weight = pixel.a * share;
        _r += pixel.r * weight;
        _g += pixel.g * weight;
        _b += pixel.b * weight;
        _weight += weight;
        _shares += share;
    }

    Pixel Result() const
    {
        // True when nothing was added or all of it was clear; the divisions below would then be by
        // zero.
        if (_weight == 0)
            return {};
        // One opaque red pixel and three clear ones give red 255 * 255 / 255 = 255, undimmed, and
        // alpha (255 + 2) / 4 = 64.
        return {Divide(_r, _weight), Divide(_g, _weight), Divide(_b, _weight), Divide(_weight, _shares)};
    }

private:
    static uint8_t Divide(unsigned sum, unsigned count) { return static_cast<uint8_t>((sum + count / 2) / count); }

    unsigned _r = 0, _g = 0, _b = 0, _weight = 0, _shares = 0;
};

/// The old pixels under one new pixel of a halved row. An odd row spreads evenly over three, so that nothing shifts.
struct Footprint
{
    int first;
    unsigned shares[3];
};

Footprint FootprintOf(int index, int oldCount)
{
    if (oldCount % 2 == 0)
        return {2 * index, {1, 1, 0}};
    constexpr unsigned Whole = 16;
    // Five old pixels become three, with shares {0, 16, 10}, {5, 16, 5} and {10, 16, 0}. The
    // outermost shares are zero, so the positions -1 and `oldCount` are named but must not be
    // read.
    const unsigned before = Whole * index / ((oldCount + 1) / 2);
    const unsigned after = Whole * ((oldCount - 1) / 2 - index) / ((oldCount + 1) / 2);
    return {2 * index - 1, {before, Whole, after}};
}

/// Rounded (sum + weight / 2) / weight for a weight of four pixels' alphas, exact for sums below 2^20, by a product and
/// a shift: a division per channel was most of the cost of halving a picture.
class Quotients
{
public:
    Quotients()
    {
        // Weight 0 has no quotient and is left out. The added 1 rounds each factor up: for sum 5
        // and weight 3, (5 + 1) / 3 must give 2, but a factor rounded down would give 1.
        for (uint64_t weight = 1; weight < std::size(_factors); ++weight)
            _factors[weight] = (uint64_t{1} << Shift) / weight + 1;
    }

    uint8_t Of(unsigned sum, unsigned weight) const
    {
        return static_cast<uint8_t>(((sum + weight / 2) * _factors[weight]) >> Shift);
    }

private:
    static constexpr int Shift = 40;
    uint64_t _factors[4 * 255 + 1] = {};
};

/// Each new pixel is the mix of a square of four. Most of a picture is wholly opaque, where that is a plain mean of
/// each channel: it is taken of two channels at a time in the halves of one whole number.
void HalveEvenly(const Bitmap& whole, Bitmap& half)
{
    static_assert(std::endian::native == std::endian::little, "alpha is taken as the top byte of a pixel's word");
    static const Quotients quotients;
    // Selects every other byte, which leaves eight free bits above each. Four channels of 255 plus
    // the rounding 2 make 1022, so no sum carries into its neighbour.
    constexpr uint32_t Lanes = 0x00FF00FF;
    constexpr uint32_t Rounding = 0x00020002;
    const auto word = [](const Pixel& pixel) {
        uint32_t value;
        std::memcpy(&value, &pixel, sizeof value);
        return value;
    };
    for (int y = 0; y < half.Height(); ++y)
    {
        const Pixel* upper = &whole.At(0, 2 * y);
        const Pixel* lower = &whole.At(0, 2 * y + 1);
        Pixel* out = &half.At(0, y);
        for (int x = 0; x < half.Width(); ++x, upper += 2, lower += 2)
        {
            const uint32_t square[4] = {word(upper[0]), word(upper[1]), word(lower[0]), word(lower[1])};
            // The top byte of the combined words is 255 only if all four alphas are.
            if ((square[0] & square[1] & square[2] & square[3]) >> 24 == 255)
            {
                uint32_t even = Rounding;
                uint32_t odd = Rounding;
                for (const uint32_t pixel : square)
                {
                    even += pixel & Lanes;
                    odd += (pixel >> 8) & Lanes;
                }
                // The shift divides by four, and the mask removes bits that slid down from the
                // upper lane. Values 10, 10, 11 and 11 give (42 + 2) >> 2 = 11; alpha gives 1022
                // >> 2 = 255 and stays opaque.
                const uint32_t mean = ((even >> 2) & Lanes) | (((odd >> 2) & Lanes) << 8);
                std::memcpy(&out[x], &mean, sizeof mean);
                continue;
            }
            unsigned r = 0, g = 0, b = 0, weight = 0;
            for (const Pixel& pixel : {upper[0], upper[1], lower[0], lower[1]})
            {
                r += pixel.r * pixel.a;
                g += pixel.g * pixel.a;
                b += pixel.b * pixel.a;
                weight += pixel.a;
            }
            out[x] = weight == 0 ? Pixel{}
                                 : Pixel{quotients.Of(r, weight), quotients.Of(g, weight), quotients.Of(b, weight),
                                         static_cast<uint8_t>((weight + 2) / 4)};
        }
    }
}

} // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : _width(width), _height(height), _pixels(static_cast<size_t>(width) * height, fill)
{
}

Bitmap Bitmap::Halved() const
{
    // Rounding up keeps a side of one pixel at one instead of letting it vanish.
    Bitmap half((_width + 1) / 2, (_height + 1) / 2);
    if (_width % 2 == 0 && _height % 2 == 0)
    {
        HalveEvenly(*this, half);
        return half;
    }
    for (int y = 0; y < half._height; ++y)
    {
        const Footprint rows = FootprintOf(y, _height);
        for (int x = 0; x < half._width; ++x)
        {
            const Footprint columns = FootprintOf(x, _width);
            PixelMix mix;
            // Skipping zero shares also keeps the loop inside the picture. When just one side is
            // odd, the two axes use different totals, which is harmless because only the ratios
            // count.
            for (int row = 0; row < 3; ++row)
                for (int column = 0; column < 3; ++column)
                    if (const unsigned share = rows.shares[row] * columns.shares[column])
                        mix.Add(At(columns.first + column, rows.first + row), share);
            half.At(x, y) = mix.Result();
        }
    }
    return half;
}

Bitmap Bitmap::Padded() const
{
    Bitmap padded(_width + 2, _height + 2);
    for (int y = 0; y < padded._height; ++y)
    {
        // Needs at least one row and one column. With four rows, y = 0 reads row 0 and y = 5 reads
        // row 3, so the corners are repeated too.
        const Pixel* row = &At(0, std::clamp(y - 1, 0, _height - 1));
        padded.At(0, y) = row[0];
        std::copy_n(row, _width, &padded.At(1, y));
        padded.At(_width + 1, y) = row[_width - 1];
    }
    return padded;
}

void Bitmap::BleedColors()
{
    // Reading and writing the same pixels works because a filled pixel keeps alpha 0 and is still
    // passed over as a neighbour. Colour therefore spreads by one pixel per call, whatever the
    // order of the scan.
    const Pixel* const pixels = _pixels.data();
    for (int y = 0; y < _height; ++y)
    {
        const int top = y > 0 ? y - 1 : y;
        const int bottom = y + 1 < _height ? y + 1 : y;
        for (int x = 0; x < _width; ++x)
        {
            if (pixels[y * _width + x].a != 0)
                continue;
            PixelMix mix;
            for (int row = top; row <= bottom; ++row)
                for (int column = x > 0 ? x - 1 : x; column <= x + 1 && column < _width; ++column)
                    if (const Pixel& neighbour = pixels[row * _width + column]; neighbour.a != 0)
                        mix.Add(neighbour);
            // Alpha here only tells whether a visible neighbour was found; the pixel itself stays
            // clear.
            if (const Pixel color = mix.Result(); color.a != 0)
                At(x, y) = {color.r, color.g, color.b, 0};
        }
    }
}

} // namespace Engine
