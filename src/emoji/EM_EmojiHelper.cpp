/*
 * Replaces known emoji in a text with "{name}" tokens and can cut the text to a display width.
 * Match finds the longest table sequence at the front, TakeToken moves it to the output, and the
 * public functions loop over the rest. A token counts as two columns whatever the length of its
 * name. The functions differ in how they treat unknown emoji, an empty table and the cut, so they
 * are not interchangeable.
 */
#include "emoji/EM_EmojiHelper.h"

#include "emoji/Attempt.h"
#include "emoji/Units.h"
#include "emoji/view/EM_ObjPooledObject.h"
#include "engine/text/Utf.h"

#include <optional>

namespace EM_Emoji
{
namespace
{

using Entry = EM_EmojiHelper::SequenceTable::value_type;

/// The longest known sequence with which the text begins, or null.
const Entry* Match(std::u16string_view text)
{
    const auto& table = EM_EmojiHelper::LookupTableSequences();
    const Entry* longest = nullptr;
    for (size_t length = 1; length <= text.size(); ++length)
    {
        // The table is sorted, so the first key not below the prefix starts with it if any key
        // does; otherwise no longer prefix can match either. With keys "A" and "ABC", the text
        // "ABD" passes lengths 1 and 2, stops at 3 and answers "A".
        const auto next = table.lower_bound(text.substr(0, length));
        if (next == table.end() || !next->first.starts_with(text.substr(0, length)))
            break;
        if (next->first.size() == length)
            longest = &*next;
    }
    return longest;
}

/// Moves a known sequence from the front of `text` to `output`, as its token.
bool TakeToken(std::u16string_view& text, std::u16string& output)
{
    // The entry points into the shared table, so it must be used before the table changes.
    const Entry* entry = Match(text);
    if (entry)
    {
        output.append(u"{").append(Engine::ToUtf16(entry->second)).append(u"}");
        text.remove_prefix(entry->first.size());
    }
    return entry != nullptr;
}

std::string Scan(std::string_view source, std::optional<int> limit)
{
    const std::u16string units = Engine::ToUtf16(source);
    std::u16string_view text = units;
    std::u16string output;
    for (int width = 0; !text.empty();)
    {
        // Checked before each piece, with text still left: limit 4 turns "abcdef" into "abcd...",
        // while "abcd" stays as it is. A wide character or a token may pass the limit by one
        // column.
        if (limit && width >= *limit)
            return Engine::ToUtf8(output) + "...";

        // Known sequences must be tried first, since the next branch drops an emoji without output
        // or width, together with a low surrogate or variation selector right after it.
        if (TakeToken(text, output))
            width += 2;
        else if (EM_EmojiHelper::isEmojiCharacter(text[0]))
            text.remove_prefix(text.size() > 1 && (LowSurrogates.Has(text[1]) || text[1] == VariationSelector) ? 2 : 1);
        else
        {
            width += text[0] < 0x100 || HalfWidthForms.Has(text[0]) ? 1 : 2;
            output += text[0];
            text.remove_prefix(1);
        }
    }
    return Engine::ToUtf8(output);
}

/// "" after a failure.
template <class Shorten>
std::string Guarded(Shorten shorten)
{
    std::string result;
    // The result is assigned only when shorten() finishes, so a failure in the middle gives no
    // half-cut text.
    Attempt("EM_EmojiHelper.ParseEmojiCharLimit:", [&] { result = shorten(); });
    return result;
}

} // namespace

std::string EM_EmojiHelper::ParseEmojiCharLimit(std::string_view p_text, int limitLen)
{
    return Guarded([&]() -> std::string {
        EM_ObjPooledObject::Init();
        if (p_text.empty())
            return "";
        // An empty table yields this fixed word here, an empty string in ParseEmojiCharSequence
        // and the unchanged, uncut text in ParseEmojiCharLimit1.
        return LookupTableSequences().empty() ? "NoEmojiIcons" : Scan(p_text, limitLen);
    });
}

std::string EM_EmojiHelper::ParseEmojiCharSequence(std::string_view p_text)
{
    return LookupTableSequences().empty() ? "" : Scan(p_text, std::nullopt);
}

std::string EM_EmojiHelper::ParseEmojiCharLimit1(std::string_view p_text, int limitLen)
{
    if (LookupTableSequences().empty())
        return std::string(p_text);

    return Guarded([&] {
        const std::u16string units = Engine::ToUtf16(p_text);
        std::u16string_view text = units;
        std::u16string output;
        // Unlike Scan, this adds no dots at the cut and keeps unknown emoji in the output.
        for (int width = 0; width < limitLen && !text.empty();)
        {
            if (TakeToken(text, output))
            {
                width += 2;
                continue;
            }
            if (text[0] != VariationSelector)
            {
                // Units that Filter would erase, such as the halves of a surrogate pair, are kept
                // but take no width.
                if (!Filter({text[0]}).empty())
                    width += ChineseCharacters.Has(text[0]) ? 2 : 1;
                output += text[0];
            }
            text.remove_prefix(1);
        }
        return Engine::ToUtf8(output);
    });
}

bool EM_EmojiHelper::isEmojiCharacter(char16_t hs)
{
    // A high surrogate alone is enough, so any pair counts as an emoji when its first half is
    // tested. U+263B is left out between two ranges.
    static constexpr UnitRange ranges[] = {HighSurrogates,   {0x2100, 0x263A}, {0x263C, 0x27FF}, {0x00A9}, {0x00AE},
                                           {0x2934, 0x2935}, {0x2B05, 0x2B07}, {0x2B1B, 0x2B1C}, {0x2B50}, {0x2B55},
                                           {0x3030},         {0x303D},         {0x3297, 0x3299}};
    return AnyHas(ranges, hs);
}

} // namespace EM_Emoji
