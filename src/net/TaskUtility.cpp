#include "net/TaskUtility.h"

#include "net/bytes/ByteUtility.h"

#include <charconv>

namespace QZFrame::TaskUtility
{

std::string EscapeString(std::string_view text)
{
    constexpr std::string_view Unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    for (const char letter : text)
    {
        if (Unreserved.find(letter) != Unreserved.npos)
            escaped += letter;
        else
            escaped += '%' + ByteUtility::ToHex(static_cast<uint8_t>(letter));
    }
    return escaped;
}

std::string UnescapeString(std::string_view text)
{
    std::string plain;
    while (!text.empty())
    {
        uint8_t byte = 0;
        const bool isEscape = text.size() >= 3 && text[0] == '%' &&
                              std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3;
        plain += isEscape ? static_cast<char>(byte) : text[0];
        text.remove_prefix(isEscape ? 3 : 1);
    }
    return plain;
}

} // namespace QZFrame::TaskUtility
