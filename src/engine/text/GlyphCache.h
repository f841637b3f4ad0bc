#pragma once

#include "engine/core/Owner.h"
#include "engine/render/Atlas.h"
#include "engine/text/Font.h"

#include <map>

namespace Engine
{

/// A glyph in the atlas: white, with its shape in the alpha.
struct GlyphImage
{
    AtlasRegion region;
    /// Pixels from the pen.
    Rect bounds;
};

/// Rasterises each glyph once, and lets go of those that no label holds when they pile up. Reached with
/// `Use<GlyphCache>()`.
class GlyphCache : public Owner
{
public:
    GlyphCache();

    /// Null for a glyph that draws nothing.
    std::shared_ptr<const GlyphImage> Get(const Font& font, uint32_t glyph, const GlyphStyle& style);

private:
    struct Key
    {
        const Font* font;
        uint32_t glyph;
        GlyphStyle style;

        auto operator<=>(const Key&) const = default;
    };

    void ReleaseUnused();

    std::map<Key, std::shared_ptr<const GlyphImage>> _images;
    /// How many were left by the last release.
    size_t _inUse = 0;
};

} // namespace Engine
