#include "engine/text/Clusters.h"

#include <algorithm>

namespace Engine
{
namespace
{

constexpr char32_t ZeroWidthJoiner = 0x200D;

/// Joins the code point before it without a joiner.
bool Extends(char32_t character)
{
    return character == 0xFE0E || character == 0xFE0F || character == 0x20E3 ||
           (character >= 0x1F3FB && character <= 0x1F3FF) || (character >= 0xE0020 && character <= 0xE007F);
}

/// The end of the character that begins at `start`, which is inside the text.
size_t EndFrom(std::u32string_view text, size_t start)
{
    size_t end = start + 1;
    if (IsRegionalIndicator(text[start]))
        return end < text.size() && IsRegionalIndicator(text[end]) ? end + 1 : end;
    while (end < text.size() && (Extends(text[end]) || text[end] == ZeroWidthJoiner))
        end = text[end] == ZeroWidthJoiner ? std::min(end + 2, text.size()) : end + 1;
    return end;
}

} // namespace

// Both walk from the start of the text, as a flag's letters pair up from there.

size_t NextCluster(std::u32string_view text, size_t index)
{
    size_t end = 0;
    while (end <= index && end < text.size())
        end = EndFrom(text, end);
    return std::max(end, std::min(index, text.size()));
}

size_t PreviousCluster(std::u32string_view text, size_t index)
{
    size_t start = 0;
    for (size_t end = 0; end < std::min(index, text.size()); end = EndFrom(text, end))
        start = end;
    return start;
}

} // namespace Engine
