/*
 * Finds the order in which a paragraph is read and the order in which a line of it is drawn.
 * ReadingOrder gives each character its index and level: text in display order is turned back,
 * other text is resolved by FriBidi if it may hold right-to-left letters, and the rest stays at
 * level 0. Once lines are broken, LeftToRight takes the levels of one line and reverses its
 * stretches for drawing.
 */
#include "engine/text/Bidi.h"

#include "engine/text/Arabic.h"

#include <fribidi.h>

#include <algorithm>
#include <numeric>

namespace Engine
{
namespace
{

using Characters = std::vector<DirectedCharacter>;

// If FriBidi fails, it returns 0 and the characters keep the levels they had.
void ResolveLevels(Characters& characters, FriBidiParType direction, bool pairBrackets)
{
    const auto count = static_cast<FriBidiStrIndex>(characters.size());
    std::vector<FriBidiChar> codes(count);
    std::ranges::transform(characters, codes.begin(), &DirectedCharacter::code);
    std::vector<FriBidiCharType> types(count);
    // Zero means no bracket, which is what FriBidi sees throughout when pairing is off.
    std::vector<FriBidiBracketType> brackets(count);
    std::vector<FriBidiLevel> levels(count);
    fribidi_get_bidi_types(codes.data(), count, types.data());
    if (pairBrackets)
        fribidi_get_bracket_types(codes.data(), count, types.data(), brackets.data());
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), count, &direction, levels.data()))
        for (FriBidiStrIndex i = 0; i < count; ++i)
            characters[i].level = levels[i];
}

/// Reverses each longest stretch of items that satisfy `inside`.
template <class Item, class Predicate>
void ReverseStretches(std::vector<Item>& items, Predicate inside)
{
    for (auto end = items.begin(); end != items.end();)
    {
        const auto begin = std::find_if(end, items.end(), inside);
        end = std::find_if_not(begin, items.end(), inside);
        std::reverse(begin, end);
    }
}

/// A name put into a line after it was shaped is still as typed, so it was in reading order before the line was turned.
void RestoreTypedArabic(Characters& characters)
{
    // Accents count as typed, so they move along with their letters.
    const auto typed = [](const DirectedCharacter& character) {
        return IsUnshapedArabicLetter(character.code) || fribidi_get_bidi_type(character.code) == FRIBIDI_TYPE_NSM;
    };
    for (auto end = characters.begin(); end != characters.end();)
    {
        const auto begin = std::find_if(end, characters.end(), typed);
        end = begin;
        // Spaces are passed over, but `end` moves only past a typed character. With typed a and b,
        // "a b X" becomes "b a X", and the space before X stays put.
        for (auto next = begin; next != characters.end() && (typed(*next) || next->code == U' '); ++next)
            if (typed(*next))
                end = next + 1;
        std::reverse(begin, end);
    }
}

void UndoDisplayOrder(Characters& characters)
{
    // With capitals for Arabic, the displayed "12 CBA" becomes "ABC 21". The digits then get an
    // even level and are reversed once more, giving "ABC 12".
    std::ranges::reverse(characters);
    // Turned round, a closing bracket comes before its opening one, so there are no pairs to find.
    ResolveLevels(characters, FRIBIDI_PAR_RTL, false);
    ReverseStretches(characters, [](const DirectedCharacter& character) { return character.level % 2 == 0; });
    RestoreTypedArabic(characters);

    // Brackets face the right way already, and shaping is about to turn those that run right to left.
    for (DirectedCharacter& character : characters)
    {
        // Two levels are enough for LeftToRight to reverse the whole line once and the even
        // stretches twice, the counterpart of the first steps here.
        character.level = character.level % 2 == 1 ? 1 : 2;
        if (FriBidiChar mirrored = 0; character.level == 1 && fribidi_get_mirror_char(character.code, &mirrored))
            character.code = mirrored;
    }
}

} // namespace

std::vector<DirectedCharacter> ReadingOrder(std::u32string_view paragraph)
{
    Characters characters;
    for (uint32_t i = 0; i < paragraph.size(); ++i)
        characters.push_back({paragraph[i], i});

    // No character below this runs right to left, so such text can skip FriBidi.
    constexpr char32_t firstRightToLeft = 0x0590;
    if (IsInDisplayOrder(paragraph))
        UndoDisplayOrder(characters);
    else if (std::ranges::any_of(paragraph, [](char32_t code) { return code >= firstRightToLeft; }))
        ResolveLevels(characters, FRIBIDI_PAR_ON, true);
    return characters;
}

std::vector<uint32_t> LeftToRight(const std::vector<uint8_t>& levels)
{
    std::vector<uint32_t> order(levels.size());
    std::iota(order.begin(), order.end(), 0);
    // Goes from the deepest level outwards. Levels 1 1 2 2 1 give 0 1 3 2 4 after level 2 and 4 2
    // 3 1 0 after level 1. Levels are looked up by position, so they follow the items that have
    // moved. The maximum of an empty list is undefined, hence the test.
    for (int level = levels.empty() ? 0 : std::ranges::max(levels); level > 0; --level)
        ReverseStretches(order, [&](uint32_t position) { return levels[position] >= level; });
    return order;
}

} // namespace Engine
