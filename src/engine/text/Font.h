#pragma once

#include <compare>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;

namespace Engine
{

/// How one glyph is to be rasterised. Lengths are in 64ths of a screen pixel.
struct GlyphStyle
{
    int size = 0;
    /// How far the shape is grown on every side, for an outline or for bold in a font that has none.
    int spread = 0;
    /// The fraction of a pixel by which the glyph sits to the right.
    int shift = 0;

    auto operator<=>(const GlyphStyle&) const = default;
};

/// One byte of coverage for each pixel, top row first.
struct GlyphBitmap
{
    /// From the pen to the top left corner, y up.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;
};

/// One font file, mapped into memory.
class Font
{
public:
    /// Throws if the file is missing or no font.
    explicit Font(const std::filesystem::path& file);

    bool HasGlyph(char32_t character) const;
    bool IsBold() const;
    float UnitsPerEm() const;
    /// Positions glyphs in font units.
    hb_font_t* Shaper() const { return _shaper.get(); }
    /// Empty for a blank or damaged glyph.
    GlyphBitmap Rasterise(uint32_t glyph, const GlyphStyle& style) const;

private:
    struct Release
    {
        void operator()(hb_font_t* shaper) const;
        void operator()(FT_LibraryRec_* library) const;
        void operator()(FT_FaceRec_* face) const;
    };

    /// Owns the mapping, which `_face` reads too.
    std::unique_ptr<hb_font_t, Release> _shaper;
    std::unique_ptr<FT_LibraryRec_, Release> _library;
    std::unique_ptr<FT_FaceRec_, Release> _face;
};

} // namespace Engine
