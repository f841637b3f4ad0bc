#include "net/bytes/ByteUtility.h"

#include <fmt/format.h>
#include <utf8.h>

#include <charconv>

namespace QZFrame::ByteUtility
{
namespace
{

std::string_view Slice(std::string_view bytes, size_t offset, size_t count)
{
    CheckRange(bytes.size(), offset, count);
    return bytes.substr(offset, count);
}

} // namespace

std::string ToHex(uint8_t b)
{
    return fmt::format("{:02X}", b);
}

std::string ToHex(std::string_view bytes)
{
    return ToHex(bytes, "X2");
}

std::string ToHex(std::string_view bytes, size_t offset, size_t count)
{
    return ToHex(Slice(bytes, offset, count));
}

std::string ToHex(std::string_view bytes, std::string_view format)
{
    if (format.find_first_of("XxDd") != 0)
        throw std::invalid_argument(fmt::format("Unknown number format \"{}\"", format));
    uint8_t digits = 1;
    std::from_chars(format.data() + 1, format.data() + format.size(), digits);
    const std::string pattern = fmt::format("{{:0{}{}}}", std::max<int>(digits, 1), format[0] == 'D' ? 'd' : format[0]);

    std::string text;
    for (const char byte : bytes)
        text += fmt::format(fmt::runtime(pattern), static_cast<uint8_t>(byte));
    return text;
}

std::string Utf8ToStr(std::string_view bytes)
{
    std::string text;
    utf8::replace_invalid(bytes.begin(), bytes.end(), std::back_inserter(text));
    return text;
}

std::string Utf8ToStr(std::string_view bytes, size_t index, size_t count)
{
    return Utf8ToStr(Slice(bytes, index, count));
}

std::string ToStr(std::string_view bytes)
{
    return Utf8ToStr(bytes);
}

std::string ToStr(std::string_view bytes, size_t index, size_t count)
{
    return Utf8ToStr(bytes, index, count);
}

} // namespace QZFrame::ByteUtility
