#pragma once

#include <string_view>

namespace Engine
{

// A character as the user sees it: an emoji with its variation selector, skin tone, keycap, tags and joined parts,
// or a flag's pair of letters; any other code point stands alone. Indices count code points.

/// One of the 26 letters of which a flag is a pair.
inline bool IsRegionalIndicator(char32_t character)
{
    return character >= 0x1F1E6 && character <= 0x1F1FF;
}

/// The first place after `index` where such a character begins, or the end of the text.
size_t NextCluster(std::u32string_view text, size_t index);
/// The last place before `index` where such a character begins, or 0.
size_t PreviousCluster(std::u32string_view text, size_t index);

} // namespace Engine
