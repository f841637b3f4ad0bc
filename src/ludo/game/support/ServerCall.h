#pragma once

#include "engine/scene/World.h"
#include "frame/QZEntry.h"
#include "net/tcp/NanoTcp.h"

#include <optional>

namespace Ludo
{

/// The reply of a request that is under way, or nothing when the request was stopped before the reply came (the
/// connection closed, above all), so that the caller can say what it lost. While the module shuts down nothing is
/// lost, and the caller unwinds without a word.
template <class Reply>
Engine::Task<std::optional<Reply>> AwaitReply(Engine::Task<Reply> call)
{
    std::optional<Reply> reply;
    try
    {
        reply = co_await call;
    }
    catch (const Engine::Cancelled&)
    {
        if (Engine::Use<Engine::World>().HasQuit())
            throw;
    }
    co_return reply;
}

/// Sends a request; see `AwaitReply`.
template <class Reply>
Engine::Task<std::optional<Reply>> CallServer(PbBase::Command reqCmd, PbBase::Command respCmd,
                                              const google::protobuf::Message& request)
{
    return AwaitReply(QZFrame::QZEntry::Tcp->Call<Reply>(reqCmd, respCmd, request));
}

} // namespace Ludo
