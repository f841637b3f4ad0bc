/*
 * Carries one request to its single completion. GenTask installs `_cb`, and a reply through
 * Receive, a Stop or a time-out found by Update then hands it a frame or null. IsWaiting only
 * tells whether that callback is still set.
 */
#include "net/tcp/SocketInfoBase.h"

#include "engine/core/Time.h"
#include "frame/log/QZLog.h"
#include "net/tcp/NanoNet.h"

namespace QZFrame
{

void ReadBody(const NanoMessage& frame, Traffic::ProtoMessage& message)
{
    Traffic::Parse(frame.RawData, message);
    if (NanoNet::IsLogged(frame.Command))
        Traffic::LogReceived(Traffic::Tcp, message);
}

SocketInfoBase::SocketInfoBase(PbBase::Command command, MessageType type, int64_t index, std::string body,
                               std::string tag)
    : _message{command, type, index, std::move(body)}, _tag(std::move(tag))
{
}

std::string SocketInfoBase::GetMsgBytes() const
{
    return NanoNet::EnCode(_message);
}

void SocketInfoBase::Receive(const NanoMessage& respMsg)
{
    // A copy: the continuation may stop this very request.
    if (const auto complete = _cb)
        complete(&respMsg);
    _cb = nullptr;
}

void SocketInfoBase::Stop()
{
    // Emptied before the call, so a Stop made by whatever the completion resumes finds nothing
    // left to complete.
    if (const auto complete = std::exchange(_cb, nullptr))
        complete(nullptr);
}

void SocketInfoBase::Update()
{
    if (!IsWaiting())
        return;
    StartTime += Engine::Time::Delta();
    // With a TimeOut of 5 and frames of 2 seconds, StartTime reads 2, 4, then 6, and the third
    // update stops the request.
    if (TimeOut <= 0.1f || TimeOut >= StartTime)
        return;
    StartTime = LastUpdate = 0;
    Stop();
    QZLog::Log("--[Socket 请求超时]--" + _message.ToString());
    isTimeOut = true;
}

} // namespace QZFrame
