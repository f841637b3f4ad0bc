#pragma once

#include <string>
#include <string_view>

namespace Billiards::StringUtility
{
/// Shortens a text that is wider than `n` to the shortest start that reaches `n`, plus "...". ASCII characters are
/// 1 wide; "?" and all others are 2. A text that passes `n` only with its last character is left whole.
std::string LimitForce(std::string_view str, int n);
/// A name for an emoji text: its emoji become the tokens that draw them. Unchanged while no emoji can be drawn.
std::string EmojiName(std::string_view name);
} // namespace Billiards::StringUtility
