#pragma once

#include "engine/core/Signal.h"
#include "net/TaskUtility.h"
#include "net/Traffic.h"
#include "net/legacy/PacketParser.h"
#include "net/socket/FrameInbox.h"
#include "net/socket/SocketClient.h"

#include <map>

namespace QZFrame
{

/// The older client, reached as `QZEntry::Socket`, for servers that speak `PacketParser`'s framing. Such a server
/// answers a request on the request's own command. The games use `NanoTcp`. Main thread only.
class SocketMgr : public SocketClient
{
public:
    using Listener = Engine::Callback<const Message&>;

    static Engine::Ref<SocketMgr> Instance();

    void Connect(int32_t port, const std::string& ip);
    /// Connects to the last address again, connected or not.
    void ReConnect();

    /// Sends a packed frame.
    void Send(std::string b);

    /// Adds or removes a listener for every received message.
    void On(Listener cb) { _onResponse.Add(std::move(cb)); }
    void Off(const Listener& cb) { _onResponse.Remove(cb); }

    template <class Reply>
    Engine::Task<Reply> Call(int32_t cmd, const Traffic::ProtoMessage& args)
    {
        Input(cmd, args);
        TaskUtility::Completion<Reply> complete;
        auto task = TaskUtility::GenSendTask(complete, Traffic::ErrorText(args));
        _dictResponse[cmd].Add([complete](const Message& message) { complete(Read<Reply>(message)); });
        return task;
    }

    void Input(int32_t cmd, const Traffic::ProtoMessage& args);

    template <class Push>
    void OnSync(int32_t cmd, std::type_identity_t<Engine::Callback<const Push&>> cb)
    {
        _dictSyncResponse[cmd].Add([cb = std::move(cb)](const Message& message) { cb(Read<Push>(message)); });
    }
    void OffSync(int32_t cmd) { _dictSyncResponse.erase(cmd); }

protected:
    void OnDispatch() override;

private:
    using Handlers = Engine::Signal<const Message&>;

    template <class T>
    static T Read(const Message& message)
    {
        T body;
        Traffic::Parse(message.Bytes, body);
        Traffic::LogReceived(Traffic::Tcp, body);
        return body;
    }

    void Dispatch(const Message& message);

    /// Shared with the I/O thread of each connection.
    std::shared_ptr<FrameInbox<Message>> _listMsg = std::make_shared<FrameInbox<Message>>();
    Handlers _onResponse;
    std::map<int32_t, Handlers> _dictResponse;
    std::map<int32_t, Handlers> _dictSyncResponse;
};

} // namespace QZFrame
