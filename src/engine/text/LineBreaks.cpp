#include "engine/text/LineBreaks.h"

#include "engine/text/Clusters.h"

#include <linebreak.h>

#include <algorithm>
#include <mutex>

namespace Engine
{
namespace
{

bool IsThai(char32_t character)
{
    return character >= 0x0E01 && character <= 0x0E4E;
}

bool IsHangul(char32_t character)
{
    return character >= 0xAC00 && character <= 0xD7A3;
}

/// The line-break library aborts on the regional indicators, which it has no rules for, and on U+FFFF. It is given an
/// ideograph for the first, which breaks as emoji do, and the replacement character for the second.
utf32_t Classifiable(char32_t character)
{
    if (IsRegionalIndicator(character))
        return U'\u4E00';
    return character == 0xFFFF ? U'\uFFFD' : character;
}

/// Thai has no spaces between words. Without a dictionary, these are the places where a syllable surely ends.
bool ThaiSyllableEnds(char32_t before, char32_t after)
{
    constexpr std::u32string_view leadingVowels = U"เแโใไ";
    constexpr std::u32string_view closing = U"ะำๆฯ์";
    const bool consonantFollows = after <= U'ฮ';
    if (leadingVowels.find(after) != std::u32string_view::npos)
        return leadingVowels.find(before) == std::u32string_view::npos;
    return consonantFollows && closing.find(before) != std::u32string_view::npos;
}

} // namespace

std::vector<bool> FindLineBreaks(std::u32string_view paragraph)
{
    static std::once_flag tablesBuilt;
    std::call_once(tablesBuilt, init_linebreak);

    if (paragraph.empty())
        return {};
    const std::u32string_view codes = paragraph;
    std::vector<utf32_t> classified(codes.size());
    std::ranges::transform(codes, classified.begin(), Classifiable);
    std::vector<char> kinds(codes.size());
    set_linebreaks_utf32(classified.data(), classified.size(), nullptr, kinds.data());

    std::vector<bool> breaks(codes.size(), true);
    size_t indicatorsInRow = 0;
    for (size_t i = 0; i + 1 < codes.size(); ++i)
    {
        indicatorsInRow = IsRegionalIndicator(codes[i]) ? indicatorsInRow + 1 : 0;
        if (indicatorsInRow % 2 == 1 && IsRegionalIndicator(codes[i + 1]))
            breaks[i] = false; // A flag is a pair of them.
        else if (IsThai(codes[i]) && IsThai(codes[i + 1]))
            breaks[i] = ThaiSyllableEnds(codes[i], codes[i + 1]);
        else if (IsHangul(codes[i]) && IsHangul(codes[i + 1]))
            breaks[i] = false; // Korean reads better with its words whole.
        else
            breaks[i] = kinds[i] != LINEBREAK_NOBREAK;
    }
    return breaks;
}

} // namespace Engine
