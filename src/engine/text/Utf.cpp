/*
 * Converts between the Unicode encodings and puts a replacement character where the input is
 * malformed. Text from UTF-8 is repaired first, because the library's unchecked conversions that
 * follow rely on valid input. Text from UTF-16 is paired up into UTF-32 and goes through that
 * overload, which replaces the surrogates left alone. The JSON function works on escapes instead
 * and keeps the length of the text.
 */
#include "engine/text/Utf.h"

#include <utf8cpp/utf8.h>

#include <charconv>
#include <cstdint>
#include <optional>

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
        // Skips the bad byte and the continuation bytes after it, so a three-byte sequence cut off
        // after two bytes gives one replacement, not two.
        next = invalid + 1;
        while (next != text.end() && (*next & 0xC0) == 0x80)
            ++next;
    }
}

/// The unit of the escape (backslash, "u", four hexadecimal digits) at `at`, or none.
std::optional<uint32_t> EscapedUnit(std::string_view json, size_t at)
{
    if (at + 6 > json.size() || json[at] != '\\' || json[at + 1] != 'u')
        return std::nullopt;
    uint32_t unit = 0;
    const auto [end, error] = std::from_chars(json.data() + at + 2, json.data() + at + 6, unit, 16);
    // Parsing stops at the first character that is no hexadecimal digit, so the end must be
    // checked to be sure of all four.
    return error == std::errc() && end == json.data() + at + 6 ? std::optional(unit) : std::nullopt;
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
        // Joins a low half to the high half stored just before it: D83D and DE00 give 0x10000 +
        // 0xF400 + 0x200 = 0x1F600. The result is no longer a high half, so a second low half
        // stays alone.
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

std::string WithLoneSurrogatesReplaced(std::string_view json)
{
    std::string result(json);
    bool inString = false;
    for (size_t at = 0; at < json.size(); ++at)
    {
        if (json[at] == '"')
            inString = !inString;
        if (!inString || json[at] != '\\')
            continue;

        const auto unit = EscapedUnit(json, at);
        if (!unit)
        {
            // Without this, an escaped quote would seem to end the string.
            ++at; // another escape, such as \\ or \", is passed over whole
            continue;
        }
        // A complete pair is passed over as a whole, six characters here and six by the steps
        // below and the loop.
        if (IsHighSurrogate(*unit) && IsLowSurrogate(EscapedUnit(json, at + 6).value_or(0)))
            at += 6;
        else if (IsHighSurrogate(*unit) || IsLowSurrogate(*unit))
            result.replace(at + 2, 4, "FFFD");
        // The four digits were replaced by four others, so positions in the input and the result
        // still agree.
        at += 5;
    }
    return result;
}

} // namespace Engine
