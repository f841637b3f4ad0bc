/*
 * Keeps the requests that wait for a reply, filed under the command that the reply will carry.
 * Frames are matched by command and not by index, so one frame goes to all requests waiting for
 * it, and then to the sync handlers. Stopping and the update in each frame go through
 * `ForEachRequest`, which also removes requests that no longer wait.
 */
#include "net/tcp/NanoTcp.h"

#include "engine/core/Services.h"

namespace QZFrame
{
namespace
{

/// Runs on through closing and reconnecting.
struct IndexCounter
{
    int64_t next = 0;
};

int64_t TakeIndex()
{
    return Engine::Use<IndexCounter>().next++;
}

void LogSent(PbBase::Command command, const Traffic::ProtoMessage& message)
{
    if (NanoNet::IsLogged(command))
        Traffic::LogSent(Traffic::Tcp, message);
}

} // namespace

SocketInfoBase& NanoTcp::SendRequest(Command reqCmd, Command respCmd, const Traffic::ProtoMessage& req, std::string tag,
                                     float timeOut)
{
    // Servers are used to a request taking two indexes and carrying the second.
    TakeIndex();
    // With the counter at 0, this request carries 1 and an input sent next carries 2.
    auto request = std::make_shared<SocketInfoBase>(reqCmd, MessageType::Req, TakeIndex(), Traffic::Serialize(req),
                                                    std::move(tag));
    request->TimeOut = timeOut;
    SendFrame(request->GetMsgBytes());
    LogSent(reqCmd, req);
    // Filed even if `SendFrame` dropped the frame for lack of a connection. The reference is to
    // the shared object, so it survives growth of the list.
    return *_dictCall[respCmd].emplace_back(std::move(request));
}

void NanoTcp::Input(Command cmd, const Traffic::ProtoMessage& req)
{
    SendFrame(NanoNet::EnCode({cmd, MessageType::Input, TakeIndex(), Traffic::Serialize(req)}));
    LogSent(cmd, req);
}

void NanoTcp::OffSync(Command cmd)
{
    _dictSync.erase(cmd);
}

void NanoTcp::Stop(const std::string& tag)
{
    ForEachRequest([&](SocketInfoBase& request) {
        if (request.Tag() == tag)
            request.Stop();
    });
}

void NanoTcp::StopAll()
{
    ForEachRequest(&SocketInfoBase::Stop);
}

void NanoTcp::ForEachRequest(const std::function<void(SocketInfoBase&)>& action)
{
    // Works on a copy, because an action may file or remove requests and so change the table
    // during the loop. The copy also keeps each request alive while its action runs.
    Requests filed;
    for (const auto& [command, requests] : _dictCall)
        filed.insert(filed.end(), requests.begin(), requests.end());
    for (const auto& request : filed)
        action(*request);
    // Goes over the table as it is now, so requests filed by the actions are kept while they wait.
    for (auto& [command, requests] : _dictCall)
        std::erase_if(requests, [](const auto& request) { return !request->IsWaiting(); });
}

void NanoTcp::Dispatch(const NanoMessage& frame)
{
    if (auto waiting = _dictCall.extract(frame.Command))
        AnswerRequests(std::move(waiting.mapped()), frame);
    if (const auto handlers = _dictSync.find(frame.Command); handlers != _dictSync.end())
        handlers->second.Emit(frame);
}

/// `waiting` has left the table, so a request that a continuation makes waits for the next reply and not for this one.
void NanoTcp::AnswerRequests(Requests waiting, const NanoMessage& frame)
{
    for (auto request = waiting.begin(); request != waiting.end(); ++request)
    {
        try
        {
            (*request)->Receive(frame);
        }
        catch (...)
        {
            // The request that failed and those after it go back, ahead of newer ones. If B throws
            // among A, B and C, then B and C are filed again before any request that A's
            // continuation made.
            Requests& filed = _dictCall[frame.Command];
            filed.insert(filed.begin(), request, waiting.end());
            throw;
        }
    }
}

} // namespace QZFrame
