#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace QZFrame
{

class ByteBuffer;
class ByteStream;

/// One frame of the older protocol.
struct Message
{
    int32_t Cmd = 0;
    int32_t Length = 0;
    std::string Bytes;

    std::string ToString() const;
};

/// The older framing: body length and command, both little-endian, then the body.
///
/// `UnPack` gives nothing when the source ends inside the frame, and throws `std::length_error` for a length that is
/// negative or above `maxBody`.
namespace PacketParser
{

inline constexpr size_t HEAD_BYTES = 4;
inline constexpr size_t CMD_BYTES = 4;
inline constexpr size_t DefaultMaxBody = 1 << 20;

std::string Pack(int32_t cmd, std::string_view byteArr);

std::optional<Message> UnPack(std::string_view bytes, size_t maxBody = DefaultMaxBody);
/// Blocks until the whole frame is in.
std::optional<Message> UnPack(std::istream& networkStream, size_t maxBody = DefaultMaxBody);
/// A length of 0 also gives nothing. The position moves only past a frame that is returned.
std::optional<Message> UnPack(ByteStream& stream, size_t maxBody = DefaultMaxBody);
std::optional<Message> UnPack(ByteBuffer& buffer, size_t maxBody = DefaultMaxBody);

/// Waits for some bytes and returns how many were stored: 0 at the end of the stream.
size_t Read(std::istream& networkStream, std::span<char> bytes);

} // namespace PacketParser

} // namespace QZFrame
