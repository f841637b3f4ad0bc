#pragma once

#include "engine/core/Signal.h"
#include "net/socket/FrameInbox.h"
#include "net/socket/SocketClient.h"
#include "net/tcp/NanoNet.h"
#include "net/tcp/SocketInfoBase.h"

#include <map>

namespace QZFrame
{

/// The module's one connection to the game server, reached as `QZEntry::Tcp`. Main thread only.
///
/// Once a frame, each received frame first completes the requests that wait for its command and then runs that
/// command's push handlers. A body that does not parse, or a handler that throws, costs only its own frame.
class NanoTcp : public SocketClient
{
public:
    using Command = PbBase::Command;

    /// Returns at once; success is announced as `FrameMsg::TcpConnectSuccess`. `ip` may be a host name.
    /// A present connection is dropped, but its requests go on waiting.
    void Connect(int32_t port, const std::string& ip);
    /// Connects to the last address again, unless connected.
    void ReConnect();

    /// Runs `callBack` once, at the first update that finds the client connected.
    void OnceAddAction(Engine::Callback<> callBack);

    /// Sends `req` and gives the next frame of `respCmd`. When the request is stopped, by `Close` above all, awaiting
    /// it throws `Engine::Cancelled`, so nothing after the await runs. `timeOut` is in seconds; 0 waits for ever.
    template <class Reply>
    Engine::Task<Reply> Call(Command reqCmd, Command respCmd, const Traffic::ProtoMessage& req, std::string tag = {},
                             float timeOut = 0)
    {
        return SendRequest(reqCmd, respCmd, req, std::move(tag), timeOut).GenTask<Reply>();
    }

    /// Sends a message that has no reply.
    void Input(Command cmd, const Traffic::ProtoMessage& req);

    /// Adds a handler behind those that `cmd` already has. It stays through closing and reconnecting.
    template <class Push>
    void OnSync(Command cmd, std::type_identity_t<Engine::Callback<const Push&>> resp)
    {
        _dictSync[cmd].Add([resp = std::move(resp)](const NanoMessage& frame) {
            Push push;
            ReadBody(frame, push);
            resp(push);
        });
    }
    template <class Push>
    void OnSync(Command cmd, void (*resp)(const Push&))
    {
        OnSync<Push>(cmd, Engine::Callback<const Push&>(resp));
    }
    template <class Push, class T>
    void OnSync(Command cmd, T* owner, void (T::*resp)(const Push&))
    {
        OnSync<Push>(cmd, {owner, resp});
    }
    /// Removes every handler of `cmd`.
    void OffSync(Command cmd);

    /// Stops the waiting requests that were given this tag.
    void Stop(const std::string& tag);
    void StopAll();

protected:
    void OnCreate() override;
    void OnConnected() override;
    void OnDispatch() override;
    void OnClosed() override;

private:
    /// Shared, because whatever a request resumes may change the table that holds it.
    using Requests = std::vector<std::shared_ptr<SocketInfoBase>>;

    SocketInfoBase& SendRequest(Command reqCmd, Command respCmd, const Traffic::ProtoMessage& req, std::string tag,
                                float timeOut);
    void RunQueuedActions();
    void ForEachRequest(const std::function<void(SocketInfoBase&)>& action);
    void Dispatch(const NanoMessage& frame);
    void AnswerRequests(Requests waiting, const NanoMessage& frame);

    /// Shared with the I/O thread of each connection.
    std::shared_ptr<FrameInbox<NanoMessage>> _listMsg = std::make_shared<FrameInbox<NanoMessage>>();
    bool IsSendConnentSuccessMsg = false;
    std::vector<Engine::Callback<>> _actionList;
    /// By the command of the reply.
    std::map<Command, Requests> _dictCall;
    std::map<Command, Engine::Signal<const NanoMessage&>> _dictSync;
};

} // namespace QZFrame
