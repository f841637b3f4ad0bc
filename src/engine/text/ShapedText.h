#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Engine
{

class Font;
class FontSet;

/// A stretch of a text that is laid out as one empty box standing on the baseline, and counts as one character.
struct TextPlaceholder
{
    /// The character at which it starts, with each earlier placeholder counted as one.
    size_t index = 0;
    /// How many characters of the text it stands for.
    size_t length = 1;
    /// In multiples of the font size.
    Vec2 size{1, 1};

    bool operator==(const TextPlaceholder&) const = default;
};

/// A text turned into glyphs but not yet broken into lines. Lengths are multiples of the font size.
struct ShapedText
{
    struct Glyph
    {
        const Font* font = nullptr;
        uint32_t id = 0;
        /// From the left end of its character's baseline.
        Vec2 offset{};
    };

    struct Character
    {
        /// Its place in the text.
        uint32_t index = 0;
        uint32_t firstGlyph = 0;
        uint32_t glyphCount = 0;
        float advance = 0;
        /// Above zero for a placeholder.
        float boxHeight = 0;
        uint8_t level = 0;
        bool isSpace = false;
        /// Drawn as part of the character before it, as an accent is.
        bool isJoined = false;
        bool mayEndLine = false;
    };

    /// The characters between two line feeds, in reading order.
    using Paragraph = std::vector<Character>;

    std::vector<Paragraph> paragraphs;
    std::vector<Glyph> glyphs;
    /// Line feeds included.
    size_t characterCount = 0;
    /// Arabic and Thai need more room between lines.
    bool hasTallScript = false;
};

/// `placeholders` are in the order of the text.
ShapedText Shape(FontSet& fonts, std::string_view text, bool bold = false,
                 std::span<const TextPlaceholder> placeholders = {});

} // namespace Engine
