#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

/// Bytes are kept in `std::string`, as protobuf keeps them. A range outside the bytes throws `std::out_of_range`.
namespace QZFrame::ByteUtility
{

/// Two upper-case digits a byte.
std::string ToHex(uint8_t b);
std::string ToHex(std::string_view bytes);
std::string ToHex(std::string_view bytes, size_t offset, size_t count);
/// `format` is X, x or D, and then the least number of digits, as in "x2" or "D3".
std::string ToHex(std::string_view bytes, std::string_view format);

/// A malformed sequence becomes U+FFFD.
std::string Utf8ToStr(std::string_view bytes);
std::string Utf8ToStr(std::string_view bytes, size_t index, size_t count);

/// Decodes the platform's default encoding, which is UTF-8 wherever the module runs.
std::string ToStr(std::string_view bytes);
std::string ToStr(std::string_view bytes, size_t index, size_t count);

inline void CheckRange(size_t size, size_t offset, size_t count)
{
    if (offset > size || count > size - offset)
        throw std::out_of_range("The range lies outside the bytes");
}

/// Stores `num` little-endian.
template <std::integral Integer>
void WriteTo(std::span<char> bytes, size_t offset, Integer num)
{
    CheckRange(bytes.size(), offset, sizeof num);
    for (size_t i = 0; i < sizeof num; ++i)
        bytes[offset + i] = static_cast<char>(static_cast<uint64_t>(num) >> (8 * i));
}

template <std::integral Integer>
Integer ReadFrom(std::string_view bytes, size_t offset)
{
    CheckRange(bytes.size(), offset, sizeof(Integer));
    uint64_t value = 0;
    for (size_t i = 0; i < sizeof(Integer); ++i)
        value |= uint64_t{static_cast<uint8_t>(bytes[offset + i])} << (8 * i);
    return static_cast<Integer>(value);
}

} // namespace QZFrame::ByteUtility
