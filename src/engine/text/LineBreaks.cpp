#include "engine/text/LineBreaks.h"

#include "engine/text/Clusters.h"

#include <linebreak.h>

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

/// The line break library asserts on a flag's letters. A pair breaks like an ideograph with a combining mark, which
/// keeps the flag whole and lets a line end on either side of it.
std::vector<utf32_t> WithoutRegionalIndicators(std::u32string_view paragraph)
{
    constexpr utf32_t Ideograph = 0x4E00;
    constexpr utf32_t CombiningMark = 0x0300;
    std::vector<utf32_t> codes(paragraph.begin(), paragraph.end());
    for (size_t i = 0; i < codes.size(); ++i)
        if (IsRegionalIndicator(codes[i]))
        {
            codes[i] = Ideograph;
            if (i + 1 < codes.size() && IsRegionalIndicator(codes[i + 1]))
                codes[++i] = CombiningMark;
        }
    return codes;
}

} // namespace

std::vector<bool> FindLineBreaks(std::u32string_view paragraph)
{
    static std::once_flag tablesBuilt;
    std::call_once(tablesBuilt, init_linebreak);

    if (paragraph.empty())
        return {};
    const std::vector<utf32_t> codes = WithoutRegionalIndicators(paragraph);
    std::vector<char> kinds(codes.size());
    set_linebreaks_utf32(codes.data(), codes.size(), nullptr, kinds.data());

    std::vector<bool> breaks(codes.size(), true);
    for (size_t i = 0; i + 1 < codes.size(); ++i)
    {
        if (IsThai(codes[i]) && IsThai(codes[i + 1]))
            breaks[i] = ThaiSyllableEnds(codes[i], codes[i + 1]);
        else if (IsHangul(codes[i]) && IsHangul(codes[i + 1]))
            breaks[i] = false; // Korean reads better with its words whole.
        else
            breaks[i] = kinds[i] != LINEBREAK_NOBREAK;
    }
    return breaks;
}

} // namespace Engine
