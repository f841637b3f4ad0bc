/*
 * Breaks shaped text into lines and gives its glyphs and characters their places in a box. Lengths
 * are reckoned in multiples of the font size until a line is placed, so trying another size only
 * means dividing the box by it, with no new shaping. LayOut breaks the lines, shrinks and breaks
 * again while they do not fit, then walks them from top to bottom. Measure shares the breaking but
 * leaves out the shrinking and the placing.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Bidi.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{

// In multiples of the font size. Every font shares them, so that labels side by side line up in any language; they
// put the middle of a capital near the middle of its line.
constexpr float Ascent = 0.97f;
constexpr float Descent = 0.28f;
constexpr float LineHeight = Ascent + Descent;
constexpr float TallLineHeight = 1.45f;
/// Forgives rounding, so that a text fits the width that was measured for it.
constexpr float Tolerance = 0.001f;

using Characters = std::span<const ShapedText::Character>;

struct Line
{
    Characters characters;
    /// Spaces at which the line wrapped, which take no room.
    Characters wrappedSpaces;
    float width = 0;
    bool endsParagraph = false;
};

struct Lines
{
    std::vector<Line> lines;
    float width = 0;
    bool splitsWord = false;
};

/// How many of the characters go on the next line: at least one, if there is any.
size_t CountFitting(Characters rest, float maxWidth, bool& splitsWord)
{
    float width = 0;
    size_t wordEnd = 0;
    for (size_t i = 0; i < rest.size(); ++i)
    {
        width += rest[i].advance;
        // Spaces may hang over the edge, and a joined character stays with the one before it. The
        // first character is taken even if it is too wide, or the caller's loop would not advance.
        // With advances of 0.5 and a width of 2, "ab cd" overflows at "d" (2.5); if a line may end
        // after the space, the count is 3.
        if (i > 0 && width > maxWidth + Tolerance && !rest[i].isSpace && !rest[i].isJoined)
        {
            splitsWord |= wordEnd == 0;
            return wordEnd > 0 ? wordEnd : i;
        }
        if (rest[i].mayEndLine)
            wordEnd = i + 1;
    }
    return rest.size();
}

Lines BreakLines(const ShapedText& text, const TextFormat& format, float maxWidth)
{
    Lines result;
    for (Characters rest : text.paragraphs)
    {
        // Runs at least once, so that an empty paragraph still yields a line.
        do
        {
            const size_t count = format.wrap ? CountFitting(rest, maxWidth, result.splitsWord) : rest.size();
            Line line{.endsParagraph = count == rest.size()};
            size_t shown = count;
            // Only spaces at a wrap are dropped from the width; those at the end of a paragraph
            // keep theirs.
            while (!line.endsParagraph && shown > 0 && rest[shown - 1].isSpace)
                --shown;
            line.characters = rest.first(shown);
            line.wrappedSpaces = rest.subspan(shown, count - shown);
            for (const ShapedText::Character& character : line.characters)
                line.width += character.advance;
            result.width = std::max(result.width, line.width);
            result.lines.push_back(line);
            rest = rest.subspan(count);
        } while (!rest.empty());
    }
    return result;
}

float LinePitch(const ShapedText& text, const TextFormat& format)
{
    return (text.hasTallScript ? TallLineHeight : LineHeight) * format.lineSpacing;
}

float HeightOf(const Lines& lines, float pitch)
{
    // The first line takes its full height and each further one adds a pitch, so line spacing has
    // no effect on a single line.
    return lines.lines.empty() ? 0 : LineHeight + pitch * static_cast<float>(lines.lines.size() - 1);
}

bool Fits(const Lines& lines, float pitch, Vec2 room)
{
    // The air above the first line and below the last may stick out.
    const float inkHeight = HeightOf(lines, pitch) - (LineHeight - 1);
    return !lines.splitsWord && lines.width <= room.x + Tolerance && inkHeight <= room.y + Tolerance;
}

bool BeginsFromRight(const Lines& lines)
{
    // An odd bidi level runs from right to left. The first character of the first line decides for
    // the whole text.
    return !lines.lines.empty() && !lines.lines[0].characters.empty() && lines.lines[0].characters[0].level % 2 == 1;
}

Rect CharacterBox(Vec2 pen, float advance, float size)
{
    return {pen - Vec2(0, Descent) * size, pen + Vec2(advance, Ascent) * size};
}

/// `pen` is the left end of the baseline. Returns its right end.
Vec2 PlaceLine(const ShapedText& text, const Line& line, Vec2 pen, TextLayout& layout)
{
    const float size = layout.size;
    std::vector<uint8_t> levels;
    for (const ShapedText::Character& character : line.characters)
        levels.push_back(character.level);
    // Characters are visited in the order in which they appear on screen, but each box is stored
    // under the character's index in the text.
    for (const uint32_t position : LeftToRight(levels))
    {
        const ShapedText::Character& character = line.characters[position];
        layout.characterBoxes[character.index] =
            character.boxHeight > 0 ? Rect{pen, pen + Vec2(character.advance, character.boxHeight) * size}
                                    : CharacterBox(pen, character.advance, size);
        for (const auto& glyph : std::span(text.glyphs).subspan(character.firstGlyph, character.glyphCount))
            layout.glyphs.push_back({glyph.font, glyph.id, pen + glyph.offset * size});
        pen.x += character.advance * size;
    }
    for (const ShapedText::Character& space : line.wrappedSpaces)
        layout.characterBoxes[space.index] = CharacterBox(pen, 0, size);
    return pen;
}

} // namespace

TextLayout LayOut(const ShapedText& text, const TextFormat& format, Vec2 box)
{
    TextLayout layout{.size = format.size};
    const float pitch = LinePitch(text, format);
    Lines lines = BreakLines(text, format, box.x / layout.size);
    // Goes down by whole sizes, from 28 to 27 or from 27.5 to 27, and stops at the minimum even if
    // the text still overflows there.
    while (format.minSize > 0 && layout.size > format.minSize && !Fits(lines, pitch, box / layout.size))
    {
        layout.size = std::max(format.minSize, std::ceil(layout.size) - 1);
        lines = BreakLines(text, format, box.x / layout.size);
    }

    layout.lineCount = static_cast<int>(lines.lines.size());
    layout.characterBoxes.resize(text.characterCount);
    const float size = layout.size;
    const float height = HeightOf(lines, pitch) * size;
    // The block's top is its aligned bottom plus its height, and the first baseline lies an ascent
    // below that. In a box 100 high, one centred line of size 20 is 25 high, so its baseline is at
    // 37.5 + 25 - 19.4 = 43.1.
    float baseline = (box.y - height) * format.alignment.y + height - Ascent * size;
    const float side = format.mirrors && BeginsFromRight(lines) ? 1 - format.alignment.x : format.alignment.x;
    size_t placed = 0;
    for (const Line& line : lines.lines)
    {
        const Vec2 end = PlaceLine(text, line, {(box.x - line.width * size) * side, baseline}, layout);
        placed += line.characters.size() + line.wrappedSpaces.size();
        // The line feed after a paragraph has an index of its own but belongs to no line, so it
        // must be counted here to keep the later indices in step.
        if (line.endsParagraph && placed < text.characterCount)
            layout.characterBoxes[placed++] = CharacterBox(end, 0, size);
        baseline -= pitch * size;
    }
    return layout;
}

Vec2 Measure(const ShapedText& text, const TextFormat& format, float maxWidth)
{
    const Lines lines = BreakLines(text, format, maxWidth / format.size);
    return Vec2{lines.width, HeightOf(lines, LinePitch(text, format))} * format.size;
}

} // namespace Engine
