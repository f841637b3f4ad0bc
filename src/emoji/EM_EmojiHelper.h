#pragma once

#include "engine/task/Task.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace EM_Emoji
{

/// Turns the emoji that the module can draw into tokens, "{sprite name}", for `EM_EmojiText`, and removes the others.
/// Texts are UTF-8; widths and scans count UTF-16 units.
class EM_EmojiHelper
{
public:
    /// From an emoji's units, without U+FE0F, to the name of its sprite.
    using SequenceTable = std::map<std::u16string, std::string, std::less<>>;

    /// Loads the lookup table. A missing one changes nothing; a malformed one throws.
    static void Init(std::vector<std::string> mobileEmojiList);
    /// Builds the table from the sprite names instead, over several frames.
    static Engine::Task<> InitAsync(std::vector<std::string> mobileEmojiList);

    static const SequenceTable& LookupTableSequences();
    /// Every leading part of every sequence. Scans do without it, because the table is sorted.
    static std::set<std::u16string> FastLookupPath();

    /// Shortens a name to a display width, which its last character may pass by one, and then adds "...".
    /// Latin-1 and half-width characters count 1; tokens and all others 2. "NoEmojiIcons" while the table is empty.
    static std::string ParseEmojiCharLimit(std::string_view p_text, int limitLen);
    /// The whole text; "" while the table is empty.
    static std::string ParseEmojiCharSequence(std::string_view p_text);
    /// Adds no dots and keeps unknown emoji; only tokens and Chinese characters count 2.
    static std::string ParseEmojiCharLimit1(std::string_view p_text, int limitLen);

    static bool isEmojiCharacter(char16_t hs);
    /// Removes private-use characters, those beyond the basic plane, and an emoji written between "/" and "/g".
    static std::string EmojiFliter(std::string_view snick);

    /// A backslash, "u" and four digits for each unit; FFFD for each half of a pair.
    static std::string StringToUnicode(std::string_view inputText);
    /// The code points in hexadecimal, at least four digits each, without separators.
    static std::string ToUnicode(std::string_view s);
    /// One unit for each four hexadecimal digits; throws on other characters.
    static std::string UnicodeToString(std::string_view srcText);
    /// Resolves the escapes that `StringToUnicode` writes.
    static std::string Unicode2String(std::string_view source);

    /// Builds the table from the sprite names; false when there are none.
    static bool TryUpdateSequenceLookupTable();
    static Engine::Task<> TryUpdateSequenceLookupTableAsync();
    /// "1F1E6-1F1E8.png" gives "0001f1e60001f1e8".
    static std::string BuildNameInEmojiSurrogateFormat(std::string_view p_name);

private:
    struct State
    {
        SequenceTable v_lookupTableSequences;
        std::vector<std::string> mEmojiSpriteList;
    };

    static State& GetState();
    static std::u16string Filter(std::u16string units);
    static void AddSequenceOf(const std::string& spriteName);
};

} // namespace EM_Emoji
