/*
 * Turns text into glyphs with HarfBuzz, placed in multiples of the font size. Run puts one
 * character in for each placeholder and splits the text at line feeds. AddParagraph brings a
 * paragraph into reading order, chooses a font for each character and has ShapeRun shape each
 * stretch of one font and level. Line ends come last, since they depend on which characters
 * shaping has joined.
 */
#include "engine/text/ShapedText.h"

#include "engine/text/Bidi.h"
#include "engine/text/FontSet.h"
#include "engine/text/LineBreaks.h"
#include "engine/text/Utf.h"

#include <hb.h>

#include <algorithm>

namespace Engine
{
namespace
{

// Neutral in direction, so a box runs the way the text around it does.
constexpr char32_t ObjectCharacter = 0xFFFC;

hb_unicode_general_category_t CategoryOf(char32_t character)
{
    return hb_unicode_general_category(hb_unicode_funcs_get_default(), character);
}

hb_script_t ScriptOf(char32_t character)
{
    return hb_unicode_script(hb_unicode_funcs_get_default(), character);
}

bool IsInvisible(char32_t character)
{
    // Variation selectors are classed as marks, so the categories below would miss them.
    const bool selectsVariant = character >= 0xFE00 && character <= 0xFE0F;
    return selectsVariant || CategoryOf(character) == HB_UNICODE_GENERAL_CATEGORY_FORMAT ||
           CategoryOf(character) == HB_UNICODE_GENERAL_CATEGORY_CONTROL;
}

// Serves a single text, as Run moves the result out.
class Shaper
{
public:
    Shaper(FontSet& fonts, bool bold) : _fonts(fonts), _bold(bold) {}

    ShapedText Run(std::u32string text, std::span<const TextPlaceholder> placeholders)
    {
        // Must go from front to back, because each index counts the earlier placeholders as one
        // character. In "ab{x}cd{y}" the first is at 2 with length 3, and once it is replaced the
        // second starts at 5. An index past the end is skipped, as `replace` would throw.
        for (const TextPlaceholder& placeholder : placeholders)
            if (placeholder.index < text.size())
                text.replace(placeholder.index, placeholder.length, 1, ObjectCharacter);
        // Emoji labels write U+2000 for every space, which the font would set twice as wide.
        std::ranges::replace_if(text, [](char32_t each) { return each == U'\t' || each == U'\u2000'; }, U' ');
        _placeholders = placeholders;
        _result.characterCount = text.size();

        // With `<=`, a text that ends in a line feed gets an empty last paragraph: "a\n" makes
        // two. An empty text makes none.
        for (size_t begin = 0; !text.empty() && begin <= text.size();)
        {
            const size_t end = std::min(text.find(U'\n', begin), text.size());
            AddParagraph(std::u32string_view(text).substr(begin, end - begin), static_cast<uint32_t>(begin));
            begin = end + 1;
        }
        return std::move(_result);
    }

private:
    void AddParagraph(std::u32string_view text, uint32_t firstIndex)
    {
        ShapedText::Paragraph& paragraph = _result.paragraphs.emplace_back();
        std::vector<const Font*> fonts;
        _codes.clear();
        for (const DirectedCharacter& source : ReadingOrder(text))
        {
            ShapedText::Character& character = paragraph.emplace_back();
            // Counted from the start of the whole text, as the placeholders are, so the search
            // below can compare them.
            character.index = firstIndex + source.index;
            character.level = source.level;
            character.isSpace = CategoryOf(source.code) == HB_UNICODE_GENERAL_CATEGORY_SPACE_SEPARATOR;
            _codes += source.code;
            _result.hasTallScript |=
                ScriptOf(source.code) == HB_SCRIPT_ARABIC || ScriptOf(source.code) == HB_SCRIPT_THAI;

            const auto box = std::ranges::find(_placeholders, character.index, &TextPlaceholder::index);
            if (box == _placeholders.end())
            {
                fonts.push_back(ChooseFont(source.code, fonts.empty() ? nullptr : fonts.back()));
                continue;
            }
            character.advance = box->size.x;
            character.boxHeight = box->size.y;
            // A null font keeps the box out of the runs and separates the text on either side.
            fonts.push_back(nullptr);
        }

        for (size_t begin = 0, end = 0; begin < paragraph.size(); begin = end)
        {
            // HarfBuzz shapes with one font and in one direction at a time.
            while (end < paragraph.size() && fonts[end] == fonts[begin] &&
                   paragraph[end].level == paragraph[begin].level)
                ++end;
            if (fonts[begin])
                ShapeRun(*fonts[begin], paragraph, begin, end);
        }

        const std::vector<bool> breaks = FindLineBreaks(_codes);
        // A line must not end before a joined character, which would part an accent from its
        // letter.
        for (size_t i = 0; i < paragraph.size(); ++i)
            paragraph[i].mayEndLine = breaks[i] && (i + 1 == paragraph.size() || !paragraph[i + 1].isJoined);
    }

    /// Null for a character that draws nothing. A joiner or an accent stays in the run of the letter before it.
    const Font* ChooseFont(char32_t character, const Font* previous)
    {
        if (character == 0x200C || character == 0x200D)
            return previous;
        if (IsInvisible(character))
            return nullptr;
        // Accents that take on the script of their letter must be shaped in its run to be placed
        // on it.
        if (previous && ScriptOf(character) == HB_SCRIPT_INHERITED && previous->HasGlyph(character))
            return previous;
        const Font* font = _fonts.Find(character, _bold);
        return font ? font : _fonts.Find(U' ', _bold); // which then shows its box for a missing glyph
    }

    void ShapeRun(const Font& font, ShapedText::Paragraph& paragraph, size_t begin, size_t end)
    {
        hb_buffer_t* buffer = _buffer.get();
        // Clears the flags along with the text of the last run, so they are set again each time.
        hb_buffer_reset(buffer);
        hb_buffer_set_flags(buffer, HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
        // HarfBuzz gets the whole paragraph but shapes only the run, so an Arabic letter at its
        // edge can still join a neighbour outside. It also makes each glyph's cluster an index
        // into the paragraph.
        hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(_codes.data()), static_cast<int>(_codes.size()),
                            static_cast<unsigned>(begin), static_cast<int>(end - begin));
        // Set before the guess, which fills in only what is still unset and would otherwise take
        // the direction from the script.
        hb_buffer_set_direction(buffer, paragraph[begin].level % 2 == 1 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_buffer_guess_segment_properties(buffer);
        // Without optional ligatures such as "fi", every Latin letter keeps a box of its own.
        const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
        hb_shape(font.Shaper(), buffer, &noLigatures, 1);

        unsigned count = 0;
        const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
        const float em = font.UnitsPerEm();
        for (unsigned i = 0; i < count; ++i)
        {
            // Glyphs of one cluster are neighbours in the buffer, so a first glyph and a count are
            // enough to find them again.
            ShapedText::Character& character = paragraph[glyphs[i].cluster];
            if (character.glyphCount++ == 0)
                character.firstGlyph = static_cast<uint32_t>(_result.glyphs.size());
            // A further glyph of the same character starts where the last one ended: after an
            // advance of 600 in a font of 1000 units, at 0.6.
            const Vec2 offset{character.advance + positions[i].x_offset / em, positions[i].y_offset / em};
            _result.glyphs.push_back({&font, glyphs[i].codepoint, offset});
            character.advance += positions[i].x_advance / em;
        }
        // A character left without glyphs was merged into the cluster before it. The first of the
        // run is left out, having nothing in the run to join.
        for (size_t i = begin + 1; i < end; ++i)
            paragraph[i].isJoined = paragraph[i].glyphCount == 0;
    }

    FontSet& _fonts;
    bool _bold;
    // Views the caller's list, which must last until Run returns.
    std::span<const TextPlaceholder> _placeholders;
    /// The paragraph at hand, in reading order.
    std::u32string _codes;
    std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> _buffer{hb_buffer_create(), hb_buffer_destroy};
    ShapedText _result;
};

} // namespace

ShapedText Shape(FontSet& fonts, std::string_view text, bool bold, std::span<const TextPlaceholder> placeholders)
{
    return Shaper(fonts, bold).Run(ToUtf32(text), placeholders);
}

} // namespace Engine
