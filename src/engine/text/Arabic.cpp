/*
 * Shapes UTF-8 text with Arabic letters through FriBidi, one line at a time. ShapeArabic decodes
 * the text, hands each line to ShapeLine and encodes the joined result. ShapeLine first asks
 * IsInDisplayOrder, as turning a line a second time would put it backwards again. The functions
 * share no state.
 */
#include "engine/text/Arabic.h"

#include "engine/text/Utf.h"

#include <fribidi.h>

#include <algorithm>
#include <vector>

namespace Engine
{
namespace
{

bool IsArabic(char32_t character)
{
    return (character >= 0x0600 && character <= 0x06FF) || (character >= 0xFE70 && character <= 0xFEFF);
}

bool IsPresentationForm(char32_t character)
{
    return (character >= 0xFB50 && character <= 0xFBFF) || (character >= 0xFE80 && character <= 0xFEFC);
}

// Returns a plain copy when the line has no Arabic (an empty one included), is already turned, or
// FriBidi fails.
std::u32string ShapeLine(std::u32string_view line)
{
    if (std::ranges::none_of(line, IsArabic) || IsInDisplayOrder(line))
        return std::u32string(line);

    std::vector<FriBidiChar> logical(line.begin(), line.end());
    // The marks go before `visual` is sized, since FriBidi writes one character for each it reads.
    std::erase_if(logical, IsVowelMark);
    std::vector<FriBidiChar> visual(logical.size());
    // Fixed, so a line that opens with a Latin word still runs from the right.
    FriBidiParType direction = FRIBIDI_PAR_RTL;
    if (!fribidi_log2vis(logical.data(), static_cast<FriBidiStrIndex>(logical.size()), &direction, visual.data(),
                         nullptr, nullptr, nullptr))
        return std::u32string(line);

    // A lam-alef ligature leaves a filler in the place of its second letter.
    std::erase(visual, FRIBIDI_CHAR_FILL);
    return {visual.begin(), visual.end()};
}

} // namespace

bool HasArabic(std::string_view text)
{
    return std::ranges::any_of(ToUtf32(text), IsArabic);
}

std::string ShapeArabic(std::string_view text)
{
    const std::u32string characters = ToUtf32(text);
    std::u32string shaped;
    for (size_t begin = 0; begin < characters.size();)
    {
        // Without a further line end, the search gives the largest size_t, which the minimum turns
        // into the end of the text. In "ab\r\ncd" the first line is "ab", then comes an empty one
        // between the two line ends, and both ends are kept.
        const size_t end = std::min(characters.find_first_of(U"\r\n", begin), characters.size());
        shaped += ShapeLine(std::u32string_view(characters).substr(begin, end - begin));
        shaped += characters.substr(end, 1);
        begin = end + 1;
    }
    return ToUtf8(shaped);
}

bool IsInDisplayOrder(std::u32string_view line)
{
    // Some keyboards type lam-alef as a presentation form, so a lone one among typed letters proves nothing.
    if (std::ranges::none_of(line, IsUnshapedArabicLetter))
        return std::ranges::any_of(line, IsPresentationForm);
    // Once typed letters are present, two presentation forms side by side are needed as proof.
    const auto bothShaped = [](char32_t left, char32_t right) {
        return IsPresentationForm(left) && IsPresentationForm(right);
    };
    return std::ranges::adjacent_find(line, bothShaped) != line.end();
}

bool IsVowelMark(char32_t character)
{
    return (character >= 0x064B && character <= 0x065F) || character == 0x0670;
}

bool IsUnshapedArabicLetter(char32_t character)
{
    // Lies within the first range but looks the same beside any neighbour.
    constexpr char32_t tatweel = 0x0640;
    return (character >= 0x0621 && character <= 0x064A && character != tatweel) ||
           (character >= 0x0671 && character <= 0x06D3);
}

} // namespace Engine
