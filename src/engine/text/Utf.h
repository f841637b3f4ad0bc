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

} // namespace Engine
