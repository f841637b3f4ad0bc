#pragma once

#include "net/TaskUtility.h"
#include "net/Traffic.h"
#include "net/tcp/NanoMessage.h"

namespace QZFrame
{

/// Parses a received frame's body into `message` and logs it. Throws when the body is no such message.
void ReadBody(const NanoMessage& frame, Traffic::ProtoMessage& message);

/// One request that waits for its reply. It completes at most once.
class SocketInfoBase
{
public:
    SocketInfoBase(PbBase::Command command, MessageType type, int64_t index, std::string body, std::string tag);

    const std::string& Tag() const { return _tag; }
    bool IsWaiting() const { return _cb != nullptr; }

    /// The encoded request.
    std::string GetMsgBytes() const;

    template <class Reply>
    Engine::Task<Reply> GenTask()
    {
        TaskUtility::Completion<Reply> complete;
        auto task = TaskUtility::GenSendTask(complete, Traffic::ErrorText(Reply::default_instance()));
        _cb = [complete](const NanoMessage* frame) {
            std::optional<Reply> reply;
            if (frame)
                ReadBody(*frame, reply.emplace());
            complete(std::move(reply));
        };
        return task;
    }

    /// Resumes the awaiting task. A body that does not parse throws, and the request goes on waiting.
    void Receive(const NanoMessage& respMsg);
    /// Fails the task.
    void Stop();
    /// Counts the frame's time, and stops the request when it has timed out.
    void Update();

    /// Seconds; there is no time-out unless it is above 0.1.
    float TimeOut = 0;
    /// Seconds of game time since the request was filed.
    float StartTime = 0;
    float LastUpdate = 0;
    bool isTimeOut = false;

private:
    NanoMessage _message;
    std::string _tag;
    std::function<void(const NanoMessage*)> _cb;
};

} // namespace QZFrame
