#include "engine/text/GlyphCache.h"

#include "engine/platform/Platform.h"

namespace Engine
{
namespace
{

/// How many more glyphs may be made before the unused ones are released.
constexpr size_t SpareGlyphs = 768;

std::shared_ptr<const GlyphImage> AddToAtlas(const GlyphBitmap& glyph)
{
    if (glyph.coverage.empty())
        return nullptr;

    // One clear pixel all round lets the edges fade when the text is turned or scaled.
    Bitmap pixels(glyph.width + 2, glyph.height + 2, {255, 255, 255, 0});
    for (int y = 0; y < glyph.height; ++y)
        for (int x = 0; x < glyph.width; ++x)
            pixels.At(x + 1, y + 1).a = glyph.coverage[y * glyph.width + x];

    const Vec2 corner(glyph.left - 1, glyph.top - glyph.height - 1);
    return std::make_shared<GlyphImage>(Use<Atlas>().Add(pixels),
                                        Rect{corner, corner + Vec2(pixels.Width(), pixels.Height())});
}

} // namespace

GlyphCache::GlyphCache()
{
    Use<Platform>().LowMemory.Add(this, &GlyphCache::ReleaseUnused);
}

std::shared_ptr<const GlyphImage> GlyphCache::Get(const Font& font, uint32_t glyph, const GlyphStyle& style)
{
    if (_images.size() > _inUse + SpareGlyphs)
        ReleaseUnused();

    const auto [entry, isNew] = _images.try_emplace({&font, glyph, style});
    std::shared_ptr<const GlyphImage>& image = entry->second;
    if (isNew || (image && !image->region))
        image = AddToAtlas(font.Rasterise(glyph, style));
    return image;
}

void GlyphCache::ReleaseUnused()
{
    std::erase_if(_images, [](const auto& entry) { return entry.second.use_count() <= 1; });
    _inUse = _images.size();
}

} // namespace Engine
