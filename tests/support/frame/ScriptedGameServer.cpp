/*
 * Acts as the game server for a client that runs in the same process. Frames are pumped by hand
 * with zero time, so the socket is served while the game clock stands still. A fence message marks
 * the end of a batch in either direction: the client handles one after a push, or sends one after
 * all it has sent before.
 */
#include "support/frame/ScriptedGameServer.h"

#include "frame/QZEntry.h"
#include "net/tcp/NanoTcp.h"
#include "protocol/common/FrameHeader.h"
#include "protocol/common/common.pb.h"

#include <chrono>
#include <thread>

namespace Testing
{

using PbBase::FrameHeader;
using QZFrame::QZEntry;

namespace
{

/// Neither game makes use of it, so it can mark the end of what either side has written.
constexpr auto Fence = PbBase::Command::Billiard_Sync_GameBet_End;
using FenceBody = PbBase::ReqHeartBeat;

std::string Framed(PbBase::Command command, const std::string& body)
{
    std::array<uint8_t, FrameHeader::Size> head{};
    FrameHeader{static_cast<uint32_t>(body.size()), 3, 0, static_cast<uint32_t>(command)}.Write(head);
    return std::string(head.begin(), head.end()) + body;
}

} // namespace

ScriptedGameServer::ScriptedGameServer(Engine::Runtime& runtime) : _runtime(runtime)
{
    // The listener already exists, so the connection can wait in its queue until `Accept`. The
    // client notices it while frames run.
    QZEntry::Tcp->Connect(_peer.Port(), "127.0.0.1");
    _peer.Accept();
    PollUntil([] { return QZEntry::Tcp->IsConnect(); });
}

void ScriptedGameServer::PollUntil(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    // At least one frame runs before the condition is first checked. The deadline is in real time,
    // as game time does not advance.
    for (_runtime.Frame(0); !condition(); _runtime.Frame(0))
    {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("the client's socket stays silent");
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

void ScriptedGameServer::Push(Command command, const google::protobuf::MessageLite& message)
{
    bool handled = false;
    QZEntry::Tcp->OnSync<FenceBody>(Fence, [&](const auto&) { handled = true; });
    // The fence travels behind the message on the same stream, so once it is handled the message
    // has been read as well.
    _peer.Write(Framed(command, message.SerializeAsString()) + Framed(Fence, ""));
    PollUntil([&] { return handled; });
    // The handler refers to the local `handled`, so it must go before this method returns.
    QZEntry::Tcp->OffSync(Fence);
}

std::vector<std::string> ScriptedGameServer::TakeBodies(Command command)
{
    QZEntry::Tcp->Input(Fence, FenceBody());
    while (true)
    {
        std::array<uint8_t, FrameHeader::Size> head{};
        std::ranges::copy(_peer.Read(head.size()), head.begin());
        // If the client has closed, the read falls short and `head` keeps its zeros. The command
        // is then 0, which ends the loop below.
        const FrameHeader header = FrameHeader::Read(head);
        if (static_cast<Command>(header.command) == Fence || header.command == 0)
            return std::exchange(_received[command], {});
        // Bodies of other commands are kept for later calls, in the order in which they came.
        _received[static_cast<Command>(header.command)].push_back(_peer.Read(header.bodyLength));
    }
}

std::vector<PbBase::Command> ScriptedGameServer::TakeCommands()
{
    // This reads everything up to the fence into `_received`. Fences are not stored, so the result
    // is empty and can be dropped.
    TakeBodies(Fence);
    std::vector<Command> commands;
    // Commands come out in the map's order, not in the order of sending. Emptied lists stay in the
    // map, so they are skipped here.
    for (auto& [command, bodies] : _received)
        if (!std::exchange(bodies, {}).empty())
            commands.push_back(command);
    return commands;
}

} // namespace Testing
