/*
 * Turns a layout into textured quads and keeps them from frame to frame. Draw picks a scale for
 * the glyphs, calls Rasterise only if that scale differs from the one in use or the textures are
 * gone, and then draws the shadow, the outlines and the letters, in that order. The quads are
 * measured in glyph pixels of the stored scale, so the scale and the quads must change together.
 */
#include "engine/text/TextPainter.h"

#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/TextLayout.h"

#include <algorithm>

namespace Engine
{
namespace
{

constexpr float LargestGlyphPixels = 256;
/// Small glyphs come in several sub-pixel positions, which keeps their spacing even.
constexpr float SmallGlyphPixels = 40;
constexpr int SubPixelSteps = 3;
/// How far the strokes of a font without a bold face are grown, as a fraction of its size.
constexpr float BoldSpread = 0.018f;

bool AreClose(float a, float b)
{
    // The margin is relative to the first value, so a stored scale of 0, as left by Invalidate, is
    // close to no positive scale and forces new glyphs.
    return std::abs(a - b) <= 1e-4f * a;
}

Vec2 Rounded(Vec2 point)
{
    return {std::round(point.x), std::round(point.y)};
}

int To64ths(float pixels)
{
    return static_cast<int>(std::lround(pixels * 64));
}

} // namespace

void TextPainter::Draw(DrawList& list, const TextLayout& layout, Vec2 corner, Color color, const TextEffects& effects)
{
    const float screenScale = list.PixelsPerUnit();
    // Written as a negation so that a size that is not a number is turned away too.
    if (!(layout.size * screenScale >= 1))
        return;

    const bool isScaling =
        _lastFrame + 1 == Time::FrameCount() && _lastScreenScale > 0 && !AreClose(screenScale, _lastScreenScale);
    _lastFrame = Time::FrameCount();
    _lastScreenScale = screenScale;

    float scale = screenScale;
    if (isScaling)
    {
        const bool stillServes = screenScale > _scale * 0.6f && screenScale < _scale * 1.2f;
        // Rounds up to a power of the square root of two: 1.3 becomes about 1.41, which then
        // serves from about 0.85 to 1.70.
        scale = stillServes ? _scale : std::exp2(std::ceil(2 * std::log2(screenScale)) / 2);
    }
    scale = std::min(scale, LargestGlyphPixels / layout.size);
    const bool texturesLost = !_letters.empty() && !_letters.front().image->region;
    if (!AreClose(scale, _scale) || texturesLost)
        Rasterise(layout, effects, scale);

    // Moves the corner to a whole screen pixel and back into local units. This is left out during
    // scaling, where the rounding would make the text jitter.
    if (!isScaling)
        corner = list.Transform().Inverse().Point(Rounded(list.Transform().Point(corner)));
    const auto faded = [&](Color effect) { return effect.WithAlpha(effect.a * color.a); };
    if (effects.shadow != Vec2(0))
        DrawQuads(list, _outlines.empty() ? _letters : _outlines, corner + effects.shadow, faded(effects.shadowColor));
    DrawQuads(list, _outlines, corner, faded(effects.outlineColor));
    DrawQuads(list, _letters, corner, color);
}

void TextPainter::Rasterise(const TextLayout& layout, const TextEffects& effects, float scale)
{
    _scale = scale;
    _letters.clear();
    _outlines.clear();

    GlyphCache& cache = Use<GlyphCache>();
    const float pixels = layout.size * scale;
    const float steps = pixels < SmallGlyphPixels ? SubPixelSteps : 1;
    for (const TextLayout::Glyph& glyph : layout.glyphs)
    {
        // Below 40 pixels, x goes to the nearest third: 10.4 becomes 10.33, a pen at 10 with a
        // shift of 21 sixty-fourths.
        const float x = std::round(glyph.pen.x * scale * steps) / steps;
        const Vec2 pen(std::floor(x), std::round(glyph.pen.y * scale));
        GlyphStyle style{.size = To64ths(pixels), .shift = To64ths(x - pen.x)};
        if (effects.bold && !glyph.font->IsBold())
            style.spread = To64ths(pixels * BoldSpread);
        // Glyphs without an image get no quad, so DrawQuads can use each image without a test.
        if (auto image = cache.Get(*glyph.font, glyph.id, style))
            _letters.push_back({std::move(image), pen});

        // Added to the spread for bold, so that the outline surrounds the thickened letter.
        style.spread += To64ths(effects.outline * scale);
        if (auto image = effects.outline > 0 ? cache.Get(*glyph.font, glyph.id, style) : nullptr)
            _outlines.push_back({std::move(image), pen});
    }
}

void TextPainter::DrawQuads(DrawList& list, std::span<const Quad> quads, Vec2 corner, Color color) const
{
    for (const auto& [image, pen] : quads)
    {
        const Rect rect{corner + (pen + image->bounds.min) / _scale, corner + (pen + image->bounds.max) / _scale};
        list.AddGlyph(image->region, rect, color);
    }
}

} // namespace Engine
