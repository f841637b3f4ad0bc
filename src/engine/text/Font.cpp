/*
 * Reads a font file through HarfBuzz and lets FreeType draw from the same bytes. Rasterise loads
 * an outline, measures its box in whole pixels, then paints the optional band and the shape itself
 * into one bitmap. Although const, it changes the size and the glyph slot of the shared face, so
 * two threads must not use it on one Font at once.
 */
#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb.h>

#include <stdexcept>

namespace Engine
{
namespace
{

using Glyph = std::unique_ptr<FT_GlyphRec_, decltype(&FT_Done_Glyph)>;

/// The band of the given half-width along the glyph's contours, with round corners.
Glyph Stroke(FT_GlyphSlot slot, int radius)
{
    FT_Glyph glyph = nullptr;
    FT_Stroker stroker = nullptr;
    if (FT_Get_Glyph(slot, &glyph) == 0 && FT_Stroker_New(slot->library, &stroker) == 0)
    {
        FT_Stroker_Set(stroker, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Passing true frees the unstroked copy once the band has replaced it.
        FT_Glyph_Stroke(&glyph, stroker, true);
        FT_Stroker_Done(stroker);
    }
    return {glyph, FT_Done_Glyph};
}

/// Adds the outline's coverage to the bitmap.
void Paint(FT_Library library, FT_Outline& outline, GlyphBitmap& bitmap)
{
    // Each outline is rendered by itself and then blended in, so the second does not overwrite the
    // first.
    std::vector<uint8_t> coverage(bitmap.coverage.size());
    const FT_Bitmap target{.rows = static_cast<unsigned>(bitmap.height),
                           .width = static_cast<unsigned>(bitmap.width),
                           .pitch = bitmap.width,
                           .buffer = coverage.data(),
                           .num_grays = 256,
                           .pixel_mode = FT_PIXEL_MODE_GRAY};
    // Moves the bitmap's lower left corner to the origin, where FreeType starts drawing. With top
    // 10 and height 12, the outline goes up by 2 pixels, or 128 units.
    FT_Outline_Translate(&outline, -bitmap.left * 64, (bitmap.height - bitmap.top) * 64);
    FT_Outline_Get_Bitmap(library, &outline, &target);
    // Fills only what is still uncovered, so the sum cannot pass 255: 128 over 128 gives 128 + 63
    // = 191.
    for (size_t i = 0; i < coverage.size(); ++i)
        bitmap.coverage[i] += coverage[i] * (255 - bitmap.coverage[i]) / 255;
}

} // namespace

Font::Font(const std::filesystem::path& file)
{
    hb_blob_t* mapping = hb_blob_create_from_file(file.c_str());
    hb_face_t* tables = hb_face_create(mapping, 0);
    _shaper.reset(hb_font_create(tables));
    unsigned size = 0;
    const auto* bytes = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(mapping, &size));
    // The font keeps the face and the face keeps the blob, so these calls give up only the local
    // references. The bytes live as long as `_shaper`, which is declared first and so destroyed
    // after `_face`.
    hb_face_destroy(tables);
    hb_blob_destroy(mapping);

    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    // Owned before the throw below, which would otherwise leak it.
    _library.reset(library);
    FT_Face face = nullptr;
    // A file that cannot be opened gives an empty blob, not an error.
    if (size == 0 || FT_New_Memory_Face(library, bytes, size, 0, &face) != 0)
        throw std::runtime_error("Cannot read the font " + file.string());
    _face.reset(face);
}

bool Font::HasGlyph(char32_t character) const
{
    // Index 0 is the glyph for missing characters.
    return FT_Get_Char_Index(_face.get(), character) != 0;
}

bool Font::IsBold() const
{
    return (_face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
}

float Font::UnitsPerEm() const
{
    return _face->units_per_EM;
}

// At 72 dots per inch a point is one pixel, so `style.size` works directly as 64ths of a pixel.
GlyphBitmap Font::Rasterise(uint32_t glyph, const GlyphStyle& style) const
{
    // Hinting would change the shapes that the layout has measured.
    if (FT_Set_Char_Size(_face.get(), 0, style.size, 72, 72) != 0 ||
        FT_Load_Glyph(_face.get(), glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};
    FT_Outline& outline = _face->glyph->outline;
    if (outline.n_points == 0)
        return {};
    // Comes before the measuring, as the shift can push the shape into one more column.
    FT_Outline_Translate(&outline, style.shift, 0);

    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    GlyphBitmap bitmap;
    // Left and bottom round down, right and top round up. With xMin -10, xMax 100 and spread 32,
    // left is -42 >> 6 = -1, the right edge is 195 >> 6 = 3, and the width is 4.
    bitmap.left = static_cast<int>((box.xMin - style.spread) >> 6);
    bitmap.top = static_cast<int>((box.yMax + style.spread + 63) >> 6);
    bitmap.width = static_cast<int>((box.xMax + style.spread + 63) >> 6) - bitmap.left;
    bitmap.height = bitmap.top - static_cast<int>((box.yMin - style.spread) >> 6);
    bitmap.coverage.resize(static_cast<size_t>(bitmap.width) * bitmap.height);

    // The band comes first because Paint moves the outline it is given, and Stroke must copy the
    // slot's outline unmoved.
    if (style.spread > 0)
        if (const Glyph band = Stroke(_face->glyph, style.spread))
            Paint(_library.get(), reinterpret_cast<FT_OutlineGlyph>(band.get())->outline, bitmap);
    Paint(_library.get(), outline, bitmap);
    return bitmap;
}

void Font::Release::operator()(hb_font_t* shaper) const
{
    hb_font_destroy(shaper);
}

void Font::Release::operator()(FT_LibraryRec_* library) const
{
    // Also frees any faces still open, so `_face` has to go first, which the order of the members
    // ensures.
    FT_Done_FreeType(library);
}

void Font::Release::operator()(FT_FaceRec_* face) const
{
    FT_Done_Face(face);
}

} // namespace Engine
