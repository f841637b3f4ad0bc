/*
 * Runs the older protocol on top of the shared socket client. The I/O thread cuts received bytes
 * into frames and files them in the inbox, which the main thread empties in `OnDispatch`. Each
 * message goes to the general listeners, then to the calls waiting for its command, then to the
 * sync handlers. A reply uses up the waiting calls, while the other two groups stay registered.
 */
#include "net/legacy/SocketMgr.h"

#include "frame/QZEntry.h"
#include "frame/log/QZLog.h"
#include "net/bytes/ByteBuffer.h"

namespace QZFrame
{
namespace
{

/// Unlike `UnPack` on a buffer, this also takes a frame with an empty body, which would otherwise block the stream.
std::optional<Message> TakeFrame(ByteStream& stream, size_t maxBody)
{
    auto message = PacketParser::UnPack(stream.Unread(), maxBody);
    if (message)
        stream.Read(PacketParser::HEAD_BYTES + PacketParser::CMD_BYTES + message->Bytes.size());
    return message;
}

} // namespace

Engine::Ref<SocketMgr> SocketMgr::Instance()
{
    return QZEntry::Socket;
}

void SocketMgr::Connect(int32_t port, const std::string& ip)
{
    _ip = ip;
    _port = port;
    // Runs on the I/O thread, so it holds the inbox and the limit by value and never touches this
    // object.
    Open(ip, port, [inbox = _listMsg, maxBody = MaxBodyLength()](ByteBuffer& buffer) {
        QZLog::Log("TCP 消息接收成功");
        inbox->Fill([&] { return TakeFrame(buffer.Stream(), maxBody); });
    });
}

void SocketMgr::ReConnect()
{
    QZLog::Log("TCP 尝试重连");
    Connect(_port, _ip);
}

void SocketMgr::Send(std::string b)
{
    if (IsConnect())
        QZLog::Log("TCP 消息发送成功");
    SendFrame(std::move(b));
}

void SocketMgr::Input(int32_t cmd, const Traffic::ProtoMessage& args)
{
    Send(PacketParser::Pack(cmd, Traffic::Serialize(args)));
    Traffic::LogSent(Traffic::Tcp, args);
}

void SocketMgr::OnDispatch()
{
    for (const Message& message : _listMsg->TakeAll())
        QZLog::Guard([&] { Dispatch(message); });
}

void SocketMgr::Dispatch(const Message& message)
{
    _onResponse.Emit(message);
    // Taken out of the map before it is run, so a call made by a continuation waits for the next
    // reply.
    if (auto waiting = _dictResponse.extract(message.Cmd))
    {
        try
        {
            waiting.mapped().Emit(message);
        }
        catch (...)
        {
            _dictResponse.insert(std::move(waiting));
            throw;
        }
    }
    if (const auto handlers = _dictSyncResponse.find(message.Cmd); handlers != _dictSyncResponse.end())
        handlers->second.Emit(message);
}

} // namespace QZFrame
