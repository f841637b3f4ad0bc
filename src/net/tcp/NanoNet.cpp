/*
 * Translates between messages and the game server's frames, a header of 17 bytes followed by the
 * body. Decoding first peeks at the length and takes bytes from the stream only when the whole
 * frame is there, so it can be called again after each read. Both directions log the message if
 * `IsLogged` allows its command.
 */
#include "net/tcp/NanoNet.h"

#include "frame/log/QZLog.h"
#include "net/bytes/ByteBuffer.h"
#include "net/bytes/ByteUtility.h"
#include "protocol/common/FrameHeader.h"

namespace QZFrame::NanoNet
{
namespace
{

using PbBase::FrameHeader;

// 4 + 1 + 8 + 4 = 17; keeps these lengths in step with the shared header.
static_assert(LenHead + LenMsgType + LenMsgIndex + LenCmd == FrameHeader::Size);

} // namespace

bool IsLogged(PbBase::Command command)
{
    // The switch is tested first, so the set's mutex is not locked while logging is off.
    return QZLog::EnableLog && !IgnoreCmdAry.Contains(command);
}

std::string EnCode(const NanoMessage& msg)
{
    const FrameHeader header{.bodyLength = static_cast<uint32_t>(msg.RawData.size()),
                             .type = static_cast<uint8_t>(msg.MsgType),
                             .index = msg.MsgIndex,
                             .command = static_cast<uint32_t>(msg.Command)};
    std::string frame(FrameHeader::Size + msg.RawData.size(), '\0');
    header.Write(std::span<uint8_t, FrameHeader::Size>(reinterpret_cast<uint8_t*>(frame.data()), FrameHeader::Size));
    msg.RawData.copy(frame.data() + FrameHeader::Size, msg.RawData.size());

    if (IsLogged(msg.Command))
        QZLog::LogCyan("[Message Encode]: msg=" + msg.ToString());
    return frame;
}

std::optional<NanoMessage> DeCode(ByteBuffer& buffer, size_t maxBody)
{
    const std::string_view unread = buffer.Stream().Unread();
    if (unread.size() < LenHead)
        return std::nullopt;
    // Held in 64 bits, so adding the header size below cannot wrap even for the largest 32-bit
    // length.
    const uint64_t bodyLength = ByteUtility::ReadFrom<uint32_t>(unread, 0);
    if (bodyLength > maxBody)
        throw std::length_error("A frame announces a body of " + std::to_string(bodyLength) + " bytes");
    if (unread.size() < FrameHeader::Size + bodyLength)
        return std::nullopt;

    const std::string_view frame = buffer.Stream().Read(FrameHeader::Size + bodyLength);
    const FrameHeader header = FrameHeader::Read(
        std::span<const uint8_t, FrameHeader::Size>(reinterpret_cast<const uint8_t*>(frame.data()), FrameHeader::Size));
    // Type and command are taken over unchecked, so values without an enumerator can occur. The
    // body is copied because `frame` only views the buffer.
    NanoMessage msg{.Command = PbBase::Command{header.command},
                    .MsgType = MessageType{header.type},
                    .MsgIndex = header.index,
                    .RawData = std::string(frame.substr(FrameHeader::Size))};

    if (IsLogged(msg.Command))
        QZLog::LogCyan("[Message Decode]: msg=" + msg.ToString());
    return msg;
}

} // namespace QZFrame::NanoNet
