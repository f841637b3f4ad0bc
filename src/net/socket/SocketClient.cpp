/*
 * Drives a connection from the main thread, once a frame. Each update takes the connection's
 * report, lets the subclass dispatch, and only then closes a connection that has ended, so its
 * last frames are still delivered. `Drop` resets the state flags together with the connection.
 */
#include "net/socket/SocketClient.h"

#include "engine/core/Time.h"
#include "engine/platform/Settings.h"
#include "frame/log/QZLog.h"

#include <utility>

namespace QZFrame
{

void SocketClient::Close()
{
    if (!_client)
        return;
    // Dropped first, so `OnClosed` already sees a client without a connection.
    Drop();
    OnClosed();
    QZLog::Log("TCP 关闭");
}

void SocketClient::Settle()
{
    if (_client)
        _client->Settle();
}

void SocketClient::Open(std::string host, int32_t port, TcpConnection::Reassembler reassemble)
{
    Drop();
    _connectSecondsLeft = Engine::Use<Engine::Settings>().Number("ConnectTimeOutSeconds");
    _client = std::make_unique<TcpConnection>(std::move(host), port, std::move(reassemble));
}

void SocketClient::Drop()
{
    _client.reset();
    _connected = _ended = false;
}

void SocketClient::SendFrame(std::string frame)
{
    if (_connected)
        _client->Send(std::move(frame));
    else
        QZLog::Error("TCP 连接断开");
}

size_t SocketClient::MaxBodyLength()
{
    return static_cast<size_t>(Engine::Use<Engine::Settings>().Integer("MaxFrameBodyBytes"));
}

void SocketClient::OnUpdate()
{
    if (_client)
        ReadReport();
    OnDispatch();
    // If a handler opened a new connection during dispatch, `Drop` has cleared `_ended`, so the
    // new one is not closed here.
    if (_ended)
        Close();
}

void SocketClient::OnQuit()
{
    BaseFrameComponent::OnQuit();
    Close();
}

void SocketClient::ReadReport()
{
    const TcpConnection::Report report = _client->TakeReport();
    for (const std::string& error : report.errors)
        QZLog::Error(error);
    _ended = report.ended;

    if (!report.connected)
    {
        _connectSecondsLeft -= Engine::Time::Delta();
        // The time limit counts only while the connect is undecided, in the engine's frame time.
        _ended = _ended || _connectSecondsLeft <= 0;
        if (_ended)
            QZLog::Log("TCP 连接失败");
    }
    else if (!std::exchange(_connected, true))
    {
        // Reached once per connection, even for one that connected and ended between two reports.
        QZLog::Log("TCP 开始连接");
        OnConnected();
    }
}

} // namespace QZFrame
