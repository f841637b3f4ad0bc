#pragma once

#include "frame/BaseFrameComponent.h"
#include "net/socket/TcpConnection.h"

namespace QZFrame
{

/// What the two socket clients do alike: they hold at most one connection, learn once a frame how it fares, and close
/// it on the main thread when it has ended. No failure raises an event or shows a dialog.
class SocketClient : public BaseFrameComponent
{
public:
    bool IsConnect() const { return _connected; }
    bool IsConnecting() const { return _client && !_connected; }

    /// Does nothing without a connection. Frames that have already arrived are still dispatched.
    void Close();

    /// See `TcpConnection::Settle`.
    void Settle();

protected:
    /// Silently replaces the present connection.
    void Open(std::string host, int32_t port, TcpConnection::Reassembler reassemble);
    void Drop();
    /// Drops the frame, with an error in the log, when not connected.
    void SendFrame(std::string frame);

    /// The setting that bounds a received frame's body, in bytes.
    static size_t MaxBodyLength();

    virtual void OnConnected() {}
    /// Each frame, connected or not, and before a connection that has ended is closed.
    virtual void OnDispatch() = 0;
    virtual void OnClosed() {}

    void OnUpdate() final;
    void OnQuit() override;

    /// The address of the last `Connect`.
    std::string _ip;
    int32_t _port = 0;

private:
    void ReadReport();

    std::unique_ptr<TcpConnection> _client;
    bool _connected = false;
    bool _ended = false;
    double _connectSecondsLeft = 0;
};

} // namespace QZFrame
