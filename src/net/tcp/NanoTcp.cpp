/*
 * Connects to the game server and does the client's work in each frame. `Connect` looks the host
 * up on the calling thread and opens a connection whose I/O thread decodes frames into a shared
 * inbox. In each update the queued actions run first, then a new connection is announced and the
 * requests are updated, and last the received frames are dispatched. Closing stops all filed
 * requests.
 */
#include "net/tcp/NanoTcp.h"

#include "engine/core/Services.h"
#include "frame/FrameMsg.h"
#include "frame/QZEntry.h"
#include "frame/dialogs/QZMessageBox.h"
#include "frame/event/EventMgr.h"
#include "frame/log/QZLog.h"

#include <netdb.h>

#include <array>

namespace QZFrame
{
namespace
{

struct Address
{
    int family = AF_UNSPEC;
    /// Numeric; empty unless the family is IPv4 or IPv6.
    std::string text;
};

/// The first address of a host. Blocks, and throws when there is none.
Address Resolve(const std::string& host)
{
    // The fields left out are zero, so addresses of either family are accepted.
    const addrinfo hints{.ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(host.c_str(), nullptr, &hints, &found))
        throw std::runtime_error("Cannot resolve \"" + host + "\": " + gai_strerror(error));
    // Frees the whole list on every way out of the function.
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> first(found, freeaddrinfo);

    std::array<char, NI_MAXHOST> text{};
    // For other families the text stays empty, which `Connect` takes as unsupported.
    if (first->ai_family == AF_INET || first->ai_family == AF_INET6)
        getnameinfo(first->ai_addr, first->ai_addrlen, text.data(), text.size(), nullptr, 0, NI_NUMERICHOST);
    return {first->ai_family, text.data()};
}

} // namespace

void NanoTcp::Connect(int32_t port, const std::string& ip)
{
    _ip = ip;
    _port = port;
    // Dropped before the lookup, so a failed lookup leaves no old connection behind. `Drop` does
    // not call `OnClosed`, so filed requests go on waiting.
    Drop();
    IsSendConnentSuccessMsg = false;

    QZLog::Guard([this] {
        const Address address = Resolve(_ip);
        if (address.text.empty())
        {
            const std::string error = "Not supported address family '" + std::to_string(address.family) + "'.";
            QZMessageBox::Show("error", error, "确定", "取消");
            throw std::runtime_error(error);
        }
        // The address is numeric here, which spares the I/O thread a lookup. The handler captures
        // no pointer to this object because it runs on that thread.
        Open(address.text, _port, [inbox = _listMsg, maxBody = MaxBodyLength()](ByteBuffer& buffer) {
            inbox->Fill([&] { return NanoNet::DeCode(buffer, maxBody); });
        });
    });
}

void NanoTcp::ReConnect()
{
    QZLog::Log("TCP 尝试重连");
    // Also true while a connect is still under way, which then starts over.
    if (!IsConnect())
        Connect(_port, _ip);
}

void NanoTcp::OnceAddAction(Engine::Callback<> callBack)
{
    _actionList.push_back(std::move(callBack));
}

void NanoTcp::OnCreate()
{
    SocketClient::OnCreate();
    Engine::AtShutdown([] { NanoNet::IgnoreCmdAry.Clear(); });
}

void NanoTcp::OnConnected()
{
    IsSendConnentSuccessMsg = true;
}

void NanoTcp::OnDispatch()
{
    QZLog::Guard([this] {
        if (IsConnect())
            RunQueuedActions();
        // Cleared before the event goes out, so a listener that throws does not cause a second
        // announcement.
        if (std::exchange(IsSendConnentSuccessMsg, false))
            QZEntry::Event->Emit(FrameMsg::TcpConnectSuccess);
        ForEachRequest(&SocketInfoBase::Update);
    });
    for (const NanoMessage& frame : _listMsg->TakeAll())
        QZLog::Guard([&] { Dispatch(frame); });
}

void NanoTcp::OnClosed()
{
    // A connection closed before it was announced is not announced later.
    IsSendConnentSuccessMsg = false;
    StopAll();
}

// The list is swapped out first, so an action may queue another, which runs in a later update.
void NanoTcp::RunQueuedActions()
{
    // Each runs once even if it fails: run again, it would fail again and hold back the news of the connection.
    for (const Engine::Callback<>& action : std::exchange(_actionList, {}))
        QZLog::Guard(action);
}

} // namespace QZFrame
