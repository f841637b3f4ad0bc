/*
 * Strips emoji from plain text and converts between text and hexadecimal notations. Most of the
 * work is done on UTF-16 units, so a character outside the basic plane counts as two surrogates.
 * Filter is the core of the stripping; the four conversions stand alone and share no state.
 */
#include "emoji/EM_EmojiHelper.h"

#include "emoji/Units.h"
#include "engine/core/Log.h"
#include "engine/text/Utf.h"

#include <fmt/core.h>

namespace EM_Emoji
{
namespace
{

/// The length of "/", an emoji of the basic plane and "/g" at the front of the text; 0 when it begins otherwise.
size_t SlashedEmojiLength(std::u16string_view text)
{
    static constexpr UnitRange symbols[] = {{0x2600, 0x27BF},  {VariationSelector},
                                            {ZeroWidthJoiner}, {0x3297},
                                            {0x3299},          {0x303D},
                                            {0x3030},          {0x24C2},
                                            {0x203C},          {0x2049},
                                            {0x25AA, 0x25AB},  {0x25B6},
                                            {0x25C0},          {0x25FB, 0x25FE},
                                            {0x00A9},          {0x00AE},
                                            {0x2122},          {0x2139},
                                            {0x2B05, 0x2B07},  {0x2B1B, 0x2B1C},
                                            {0x2B50},          {0x2B55},
                                            {0x231A, 0x231B},  {0x2328},
                                            {0x23CF},          {0x23E9, 0x23F3},
                                            {0x23F8, 0x23FA},  {0x2934, 0x2935},
                                            {0x2190, 0x21FF}};
    constexpr UnitRange keycapBases{u'#', u'9'};

    // Four units is the shortest form, a slash, a symbol and "/g"; the check also makes the
    // accesses below valid.
    if (text.size() < 4 || text[0] != u'/')
        return 0;
    const std::u16string_view rest = text.substr(2);
    if (AnyHas(symbols, text[1]))
        return rest.starts_with(u"/g") ? 4 : 0;
    // The range runs from '#' to '9' in code order, so '*' and the other punctuation between them
    // count as bases too. A keycap takes 5 units with the slashes, or 6 with a variation selector
    // after the base.
    if (!keycapBases.Has(text[1]))
        return 0;
    if (rest.starts_with(u"\u20E3/g"))
        return 5;
    return rest.starts_with(u"\uFE0F\u20E3/g") ? 6 : 0;
}

size_t EraseSlashedEmoji(std::u16string& units)
{
    const size_t before = units.size();
    for (size_t i = 0; i < units.size();)
    {
        const size_t length = SlashedEmojiLength(std::u16string_view(units).substr(i));
        // A length of 0 erases nothing and the index moves on. After a real erasure the index
        // stays, because the following text has moved up to it.
        units.erase(i, length);
        i += length == 0 ? 1 : 0;
    }
    return before - units.size();
}

} // namespace

std::u16string EM_EmojiHelper::Filter(std::u16string units)
{
    const auto report = [](size_t erased) {
        if (erased > 0)
            Engine::Log::Info("test123123");
    };
    // Single units go first, which can bring a slashed form together: with an emoji pair between
    // the symbol and "/g", the form matches only once the pair is gone. Text such as "a😀b" comes
    // out as "ab".
    for (const UnitRange range : {Surrogates, PrivateUse})
        report(std::erase_if(units, [range](char16_t unit) { return range.Has(unit); }));
    report(EraseSlashedEmoji(units));
    return units;
}

std::string EM_EmojiHelper::EmojiFliter(std::string_view snick)
{
    return Engine::ToUtf8(Filter(Engine::ToUtf16(snick)));
}

std::string EM_EmojiHelper::StringToUnicode(std::string_view inputText)
{
    std::string escaped;
    for (const char16_t unit : Engine::ToUtf16(inputText))
        escaped +=
            fmt::format("\\u{:04X}", static_cast<uint32_t>(Surrogates.Has(unit) ? Engine::ReplacementCharacter : unit));
    return escaped;
}

std::string EM_EmojiHelper::ToUnicode(std::string_view s)
{
    // Works on whole code points, padded to at least four digits with nothing between them: "A"
    // gives 0041, U+1F600 gives 1f600.
    std::string digits;
    for (const char32_t point : Engine::ToUtf32(s))
        digits += fmt::format("{:04x}", static_cast<uint32_t>(point));
    return digits;
}

std::string EM_EmojiHelper::UnicodeToString(std::string_view srcText)
{
    std::u16string units;
    // Takes four digits per unit, so "00410042" gives "AB". One to three digits left at the end
    // are ignored, while a group that is not hexadecimal throws.
    for (std::string_view rest = srcText; rest.size() >= 4; rest.remove_prefix(4))
    {
        const auto unit = ParseHex(rest.substr(0, 4));
        if (!unit)
            throw std::invalid_argument(fmt::format("\"{}\" is not hexadecimal", srcText));
        units += static_cast<char16_t>(*unit);
    }
    return Engine::ToUtf8(units);
}

std::string EM_EmojiHelper::Unicode2String(std::string_view source)
{
    std::u16string units;
    while (!source.empty())
    {
        const auto unit = ParseEscape(source);
        // An escape takes 6 characters; other text runs up to the next backslash. The search
        // starts at 1, so a backslash that begins no escape is still consumed and the loop ends.
        // Units are joined before the conversion, which lets two escaped surrogates form one
        // character.
        const std::string_view piece = source.substr(0, unit ? 6 : source.find('\\', 1));
        units += unit ? std::u16string{static_cast<char16_t>(*unit)} : Engine::ToUtf16(piece);
        source.remove_prefix(piece.size());
    }
    return Engine::ToUtf8(units);
}

} // namespace EM_Emoji
