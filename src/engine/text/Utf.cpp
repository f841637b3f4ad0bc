#include "engine/text/Utf.h"

#include <utf8cpp/utf8.h>

namespace Engine
{
namespace
{

bool IsHighSurrogate(char32_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char32_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

/// The library's own `replace_invalid` throws on a sequence that is cut off by the end of the text.
std::string Repaired(std::string_view text)
{
    std::string repaired;
    for (auto next = text.begin();;)
    {
        const auto invalid = utf8::find_invalid(next, text.end());
        repaired.append(next, invalid);
        if (invalid == text.end())
            return repaired;
        utf8::unchecked::append(ReplacementCharacter, std::back_inserter(repaired));
        next = invalid + 1;
        while (next != text.end() && (*next & 0xC0) == 0x80)
            ++next;
    }
}

} // namespace

std::u16string ToUtf16(std::string_view utf8)
{
    const std::string valid = Repaired(utf8);
    std::u16string result;
    utf8::unchecked::utf8to16(valid.begin(), valid.end(), std::back_inserter(result));
    return result;
}

std::u32string ToUtf32(std::string_view utf8)
{
    const std::string valid = Repaired(utf8);
    std::u32string result;
    utf8::unchecked::utf8to32(valid.begin(), valid.end(), std::back_inserter(result));
    return result;
}

std::string ToUtf8(std::u16string_view utf16)
{
    std::u32string characters;
    for (const char16_t unit : utf16)
    {
        if (IsLowSurrogate(unit) && !characters.empty() && IsHighSurrogate(characters.back()))
            characters.back() = 0x10000 + ((characters.back() - 0xD800) << 10) + (unit - 0xDC00);
        else
            characters += unit;
    }
    return ToUtf8(characters);
}

std::string ToUtf8(std::u32string_view utf32)
{
    std::string result;
    for (const char32_t character : utf32)
    {
        const bool valid = character <= 0x10FFFF && !IsHighSurrogate(character) && !IsLowSurrogate(character);
        utf8::unchecked::append(valid ? character : ReplacementCharacter, std::back_inserter(result));
    }
    return result;
}

} // namespace Engine
