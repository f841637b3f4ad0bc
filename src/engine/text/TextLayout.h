#pragma once

#include "engine/text/ShapedText.h"

#include <limits>

namespace Engine
{

/// How a text is set into its box. Lengths are in the box's units.
struct TextFormat
{
    float size = 28;
    /// If above zero, the text shrinks as far as this to fit its box.
    float minSize = 0;
    /// Where the text sits in its box: (0, 0) is bottom left, (1, 1) top right.
    Vec2 alignment{0.5f, 0.5f};
    /// Whether a text that begins from right to left swaps left and right in `alignment`.
    bool mirrors = false;
    /// A multiple of the usual distance between lines.
    float lineSpacing = 1;
    bool wrap = true;

    bool operator==(const TextFormat&) const = default;
};

/// A text broken into lines and placed. Positions count from the bottom left of its box, which it may overflow.
struct TextLayout
{
    struct Glyph
    {
        const Font* font = nullptr;
        uint32_t id = 0;
        /// On the baseline.
        Vec2 pen{};
    };

    std::vector<Glyph> glyphs;
    /// One for each character of the text. That of a line feed has no width.
    std::vector<Rect> characterBoxes;
    /// The font size after shrinking.
    float size = 0;
    int lineCount = 0;
};

TextLayout LayOut(const ShapedText& text, const TextFormat& format, Vec2 box);

/// The smallest box that holds the text at its full size, with lines no longer than `maxWidth`.
Vec2 Measure(const ShapedText& text, const TextFormat& format, float maxWidth = std::numeric_limits<float>::infinity());

} // namespace Engine
