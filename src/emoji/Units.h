#pragma once

#include "engine/core/Parse.h"

#include <algorithm>
#include <span>

namespace EM_Emoji
{

/// UTF-16 units, both ends included.
struct UnitRange
{
    char16_t first;
    char16_t last = first;

    constexpr bool Has(char32_t unit) const { return unit >= first && unit <= last; }
};

inline bool AnyHas(std::span<const UnitRange> ranges, char32_t unit)
{
    return std::ranges::any_of(ranges, [unit](UnitRange range) { return range.Has(unit); });
}

inline constexpr char16_t VariationSelector = 0xFE0F;
inline constexpr char16_t ZeroWidthJoiner = 0x200D;
inline constexpr UnitRange Surrogates{0xD800, 0xDFFF};
inline constexpr UnitRange HighSurrogates{0xD800, 0xDBFF};
inline constexpr UnitRange LowSurrogates{0xDC00, 0xDFFF};
inline constexpr UnitRange PrivateUse{0xE000, 0xF8FF};
inline constexpr UnitRange HalfWidthForms{0xFF60, 0xFF9F};
inline constexpr UnitRange ChineseCharacters{0x4E00, 0x9FBB};

/// The hexadecimal number that makes up the whole text.
inline std::optional<uint32_t> ParseHex(std::string_view text)
{
    uint32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, 16);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// The unit of the escape (backslash, "u", four digits) with which the text begins.
inline std::optional<uint32_t> ParseEscape(std::string_view text)
{
    const bool opens = text.size() >= 6 && text[0] == '\\' && (text[1] == 'u' || text[1] == 'U');
    return opens ? ParseHex(text.substr(2, 4)) : std::nullopt;
}

} // namespace EM_Emoji
