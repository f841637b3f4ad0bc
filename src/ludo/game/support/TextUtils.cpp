/*
 * Puts localized texts on labels, shortens names and finds characters on screen. Names are handled
 * as UTF-16 units: EmojiFliter drops emoji step by step with the help of LeadingEmoji, and
 * StringLimit measures what is left. GetPosAtLabel counts whole code points instead, by searching
 * in UTF-32, and leaves the positions themselves to GetPosAtText.
 */
#include "ludo/game/support/TextUtils.h"

#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "engine/text/Utf.h"
#include "frame/QZEntry.h"
#include "frame/lang/LanguageMgr.h"

#include <algorithm>

namespace Ludo
{
namespace
{

/// Inclusive ranges of UTF-16 units: first the surrogates and the private-use area, then pictographs and their joiners.
constexpr std::pair<char16_t, char16_t> Pictographs[] = {
    {0xD800, 0xF8FF}, {0x00A9, 0x00A9}, {0x00AE, 0x00AE}, {0x200D, 0x200D}, {0x203C, 0x203C}, {0x2049, 0x2049},
    {0x2122, 0x2122}, {0x2139, 0x2139}, {0x2190, 0x21FF}, {0x231A, 0x231B}, {0x2328, 0x2328}, {0x23CF, 0x23CF},
    {0x23E9, 0x23F3}, {0x23F8, 0x23FA}, {0x24C2, 0x24C2}, {0x25AA, 0x25AB}, {0x25B6, 0x25B6}, {0x25C0, 0x25C0},
    {0x25FB, 0x25FE}, {0x2600, 0x27BF}, {0x2934, 0x2935}, {0x2B05, 0x2B07}, {0x2B1B, 0x2B1C}, {0x2B50, 0x2B50},
    {0x2B55, 0x2B55}, {0x3030, 0x3030}, {0x303D, 0x303D}, {0x3297, 0x3297}, {0x3299, 0x3299}, {0xFE0F, 0xFE0F}};

/// How many units of emoji the text begins with.
size_t LeadingEmoji(std::u16string_view text)
{
    // The text must not be empty; EmojiFliter ends its loop before that.
    const char16_t first = text.front();
    for (const std::u16string_view keycap : {u"\u20E3", u"\uFE0F\u20E3"})
    {
        // A "1" followed by U+FE0F and U+20E3 is dropped as 3 units, while a plain "1" is kept.
        if (first >= u'#' && first <= u'9' && text.substr(1).starts_with(keycap))
            return 1 + keycap.size();
    }
    // The bool turns into 0 or 1 unit. A surrogate pair needs two steps, as each half lies in the
    // first range.
    return std::ranges::any_of(Pictographs,
                               [first](auto range) { return first >= range.first && first <= range.second; });
}

} // namespace

void TextUtils::SetLocalization(Engine::Text* text, const std::string& key)
{
    if (text)
        text->SetText(QZFrame::QZEntry::Lang->GetText(key));
}

std::string TextUtils::EmojiFliter(const std::string& snick)
{
    const std::u16string units = Engine::ToUtf16(snick);
    std::u16string kept;
    for (std::u16string_view rest = units; !rest.empty();)
    {
        const size_t emoji = LeadingEmoji(rest);
        if (emoji == 0)
            kept += rest.front();
        // At least one unit goes each time, or the loop would never end.
        rest.remove_prefix(std::max<size_t>(emoji, 1));
    }
    return Engine::ToUtf8(kept);
}

std::string TextUtils::StringLimit(const std::string& str, int n)
{
    const std::u16string units = Engine::ToUtf16(EmojiFliter(str));
    int width = 0;
    size_t cut = 0;
    for (const char16_t unit : units)
    {
        // A unit is kept if the width before it is below the limit. With n = 4, three ideographs
        // measure 6, so two are kept and "..." follows.
        cut += width < n;
        width += unit >= 0x4E00 && unit <= 0x9FBB ? 2 : 1;
    }
    return Engine::ToUtf8(units.substr(0, cut)) + (width > n ? "..." : "");
}

Engine::Vec2 TextUtils::GetPosAtText(Engine::Text& text, int charIndex)
{
    const auto box = charIndex >= 1 ? text.CharacterBox(charIndex - 1) : std::nullopt;
    return text.GetObject().ToWorld(box ? box->Center() : Engine::Vec2(0));
}

Engine::Vec2 TextUtils::GetPosAtLabel(Engine::Text& text, const std::string& label)
{
    const std::u32string wanted = Engine::ToUtf32(label);
    const size_t found = Engine::ToUtf32(text.GetText()).find(wanted);
    if (found == std::u32string::npos)
        return GetPosAtText(text, 0);
    // For "cd" in "abcd", found is 2, and the result lies midway between characters 3 and 4.
    return (GetPosAtText(text, static_cast<int>(found + 1)) +
            GetPosAtText(text, static_cast<int>(found + wanted.size()))) /
           2.0f;
}

} // namespace Ludo
