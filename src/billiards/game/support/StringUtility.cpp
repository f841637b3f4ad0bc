/*
 * Prepares texts for display by cutting them to a width and by replacing emoji with tokens.
 */
#include "billiards/game/support/StringUtility.h"

#include "emoji/EM_EmojiHelper.h"
#include "engine/text/Utf.h"

namespace Billiards::StringUtility
{
std::string LimitForce(std::string_view str, int n)
{
    const std::u32string characters = Engine::ToUtf32(str);
    int width = 0;
    for (size_t i = 0; i < characters.size(); ++i)
    {
        // Checked before the next character is added: with n = 4, "ab?cd" has width 4 after "ab?"
        // and becomes "ab?...".
        if (i > 0 && width >= n)
            return Engine::ToUtf8(std::u32string_view(characters).substr(0, i)) + "...";
        width += characters[i] < 0x80 && characters[i] != U'?' ? 1 : 2;
    }
    return std::string(str);
}

std::string EmojiName(std::string_view name)
{
    std::string tokens = EM_Emoji::EM_EmojiHelper::ParseEmojiCharSequence(name);
    return tokens.empty() ? std::string(name) : tokens;
}
} // namespace Billiards::StringUtility
