#pragma once

#include <string>
#include <string_view>

namespace Engine
{

/// What every conversion below puts in place of a malformed sequence. None of them throws.
inline constexpr char32_t ReplacementCharacter = 0xFFFD;

std::u16string ToUtf16(std::string_view utf8);
std::u32string ToUtf32(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);
std::string ToUtf8(std::u32string_view utf32);

/// JSON text in which each escape of half a surrogate pair that lacks its other half stands for U+FFFD instead, as a
/// JSON reader refuses such a half. Everything else is left as it is, well-formed or not.
std::string WithLoneSurrogatesReplaced(std::string_view json);

} // namespace Engine
