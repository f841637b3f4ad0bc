/*
 * Masks secret values by scanning the text once, without parsing it. Each stretch up to a value is
 * copied, "***" stands in for the value, and the scan goes on behind it: "roomToken=ab&x=1"
 * becomes "roomToken=***&x=1".
 */
#include "host/Secrets.h"

#include <algorithm>
#include <cctype>

namespace Flutter
{
namespace
{

constexpr size_t None = std::string_view::npos;

/// The length of the secret's key with which `text` starts, or 0.
size_t KeyLength(std::string_view text)
{
    // Only the text is lowered, so the keys below must be in lower case.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (const std::string_view key : {"token", "secret", "password"})
        if (std::ranges::equal(text.substr(0, key.size()), key, {}, lower))
            return key.size();
    return 0;
}

// A quoted value ends at its closing quote, another one at a separator or white space.
size_t ValueEnd(std::string_view text, size_t start, bool quoted)
{
    if (!quoted)
        return std::min(text.find_first_of("&,} \r\n", start), text.size());
    size_t end = start;
    // A backslash takes the next character with it, which may step past the end; hence the `min`
    // below.
    while (end < text.size() && text[end] != '"')
        end += text[end] == '\\' ? 2 : 1;
    return std::min(end, text.size());
}

} // namespace

std::string WithoutSecrets(std::string_view text)
{
    std::string result;
    size_t copied = 0;
    for (size_t at = 0; at < text.size(); ++at)
    {
        const size_t keyLength = KeyLength(text.substr(at));
        // Without a colon or equals sign next, the word is ordinary text, as in "tokens=5".
        const size_t separator = keyLength ? text.find_first_not_of("\\\" \t\r\n", at + keyLength) : None;
        if (separator == None || (text[separator] != ':' && text[separator] != '='))
            continue;
        size_t value = text.find_first_not_of("\\ \t\r\n", separator + 1);
        if (value == None)
            break;

        const bool quoted = text[value] == '"';
        value += quoted;
        result.append(text.substr(copied, value - copied)).append("***");
        at = copied = ValueEnd(text, value, quoted);
    }
    return result.append(text.substr(copied));
}

} // namespace Flutter
