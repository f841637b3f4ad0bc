/*
 * Builds and splits frames that start with two 32-bit numbers, body length and command. Every
 * reader passes the header through one check of the length before it touches the body, so a bad
 * length throws before memory is taken for it. The stream and buffer overloads build on the one
 * for plain bytes.
 */
#include "net/legacy/PacketParser.h"

#include "net/bytes/ByteBuffer.h"
#include "net/bytes/ByteUtility.h"

#include <fmt/format.h>

#include <istream>

namespace QZFrame
{

std::string Message::ToString() const
{
    return fmt::format("[Cmd = {0}, Length = {1}]", Cmd, Length);
}

namespace PacketParser
{
namespace
{

constexpr size_t HeaderBytes = HEAD_BYTES + CMD_BYTES;

Message ReadHeader(std::string_view header, size_t maxBody)
{
    const auto length = ByteUtility::ReadFrom<int32_t>(header, 0);
    if (length < 0 || static_cast<size_t>(length) > maxBody)
        throw std::length_error(fmt::format("A frame announces a body of {} bytes", length));
    return {.Cmd = ByteUtility::ReadFrom<int32_t>(header, HEAD_BYTES), .Length = length};
}

} // namespace

std::string Pack(int32_t cmd, std::string_view byteArr)
{
    // A body of 3 bytes gives a frame of 11: the length 3, the command, then the body.
    std::string frame(HeaderBytes, '\0');
    ByteUtility::WriteTo(frame, 0, static_cast<int32_t>(byteArr.size()));
    ByteUtility::WriteTo(frame, HEAD_BYTES, cmd);
    return frame.append(byteArr);
}

std::optional<Message> UnPack(std::string_view bytes, size_t maxBody)
{
    if (bytes.size() < HeaderBytes)
        return std::nullopt;
    Message message = ReadHeader(bytes, maxBody);
    // With a length of 3, 10 bytes give nothing and 11 give the frame. Bytes behind the frame are
    // ignored here.
    if (bytes.size() < HeaderBytes + message.Length)
        return std::nullopt;
    message.Bytes = bytes.substr(HeaderBytes, message.Length);
    return message;
}

std::optional<Message> UnPack(std::istream& networkStream, size_t maxBody)
{
    std::string header(HeaderBytes, '\0');
    if (!networkStream.read(header.data(), HeaderBytes))
        return std::nullopt;
    // The header has left the stream by now, so a body that falls short cannot be retried from the
    // frame's start.
    Message message = ReadHeader(header, maxBody);
    message.Bytes.resize(message.Length);
    if (!networkStream.read(message.Bytes.data(), message.Length))
        return std::nullopt;
    return message;
}

std::optional<Message> UnPack(ByteStream& stream, size_t maxBody)
{
    auto message = UnPack(stream.Unread(), maxBody);
    if (!message || message->Length == 0)
        return std::nullopt;
    stream.Read(HeaderBytes + message->Length);
    return message;
}

std::optional<Message> UnPack(ByteBuffer& buffer, size_t maxBody)
{
    return UnPack(buffer.Stream(), maxBody);
}

size_t Read(std::istream& networkStream, std::span<char> bytes)
{
    // Only this first byte is waited for; `readsome` then adds what the stream already has at
    // hand.
    if (bytes.empty() || !networkStream.get(bytes.front()))
        return 0;
    return 1 + networkStream.readsome(bytes.data() + 1, std::ssize(bytes) - 1);
}

} // namespace PacketParser

} // namespace QZFrame
