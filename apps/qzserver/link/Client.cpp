/*
 * Packs messages into frames at the end of a client's outbox, both for pushes and for replies,
 * without touching a socket. A reply repeats the index of its request.
 */
#include "qzserver/link/Client.h"

#include "protocol/common/common.pb.h"

namespace QZServer
{
namespace
{

constexpr uint8_t RequestType = 0;
constexpr uint8_t ReplyType = 2;
constexpr uint8_t PushType = 3;

} // namespace

void Client::Push(Command command, const Message& message)
{
    Queue({.type = PushType, .command = static_cast<uint32_t>(command)}, message);
}

void Client::Queue(PbBase::FrameHeader header, const Message& message)
{
    // Must come before the serialisation below, which relies on the sizes that ByteSizeLong caches
    // in the message.
    header.bodyLength = static_cast<uint32_t>(message.ByteSizeLong());
    const size_t start = outbox.size();
    outbox.resize(start + header.Size + header.bodyLength);
    const auto frame = std::span(outbox).subspan(start);
    header.Write(frame.first<PbBase::FrameHeader::Size>());
    message.SerializeWithCachedSizesToArray(frame.data() + header.Size);
    ++framesQueued;
}

void Request::Reply(const Message& reply) const
{
    if (header.type != RequestType)
        return;
    // A reply's command is the request's plus one, except for Req_User_Data, whose reply has a
    // number of its own.
    const uint32_t command =
        GetCommand() == Command::Req_User_Data ? static_cast<uint32_t>(Command::Resp_User_Data) : header.command + 1;
    client.Queue({.type = ReplyType, .index = header.index, .command = command}, reply);
}

void Request::Reply(PbBase::ErrorCode result) const
{
    PbBase::RespAuth anyReply;
    anyReply.set_errcode(result);
    Reply(anyReply);
}

} // namespace QZServer
