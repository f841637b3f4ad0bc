/*
 * Reads flags, and trims and splits text into views of the caller's characters, which must outlive
 * the results.
 */
#include "engine/core/Parse.h"

namespace Engine
{

std::optional<bool> ParseFlag(std::string_view text)
{
    return text == "true" || text == "false" ? std::optional(text == "true") : std::nullopt;
}

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view Space = " \t\r\n";
    const size_t first = text.find_first_not_of(Space);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(Space) + 1 - first);
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators)
{
    std::vector<std::string_view> pieces;
    for (size_t start = text.find_first_not_of(separators); start != text.npos;)
    {
        const size_t end = text.find_first_of(separators, start);
        pieces.push_back(text.substr(start, end - start));
        // After the last piece `end` is npos, so this search finds nothing and the loop ends;
        // "a,,b" split at commas gives "a" and "b".
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

} // namespace Engine
