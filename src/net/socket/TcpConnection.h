#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace QZFrame
{

class ByteBuffer;

/// One TCP connection with an I/O thread of its own. It connects when it is made and closes when it is destroyed, so
/// a late completion can never touch the connection that replaced it. All operations are for the main thread.
class TcpConnection
{
public:
    static constexpr size_t MaxRecv = 8192;

    /// Runs on the I/O thread after each read and takes the complete frames out of the reassembly buffer.
    /// Throwing marks the stream as broken and ends the connection.
    using Reassembler = std::function<void(ByteBuffer&)>;

    struct Report
    {
        /// The connect has succeeded; this stays set when the connection ends.
        bool connected = false;
        /// The connect failed, or the connection is over. Every frame has been reassembled by then.
        bool ended = false;
        /// The failures since the last report.
        std::vector<std::string> errors;
    };

    /// `host` is an IPv4 or IPv6 address, or a name to look up on the I/O thread, as IPv4.
    TcpConnection(std::string host, int32_t port, Reassembler reassemble);
    /// Hands what was sent to the system, as far as that goes without waiting, and closes.
    ~TcpConnection();

    /// Frames reach the socket whole and in order.
    void Send(std::string bytes);

    Report TakeReport();

    /// Blocks until the connect is decided, what was sent is on its way and what has arrived is reassembled.
    /// This lets a stepped clock run over real sockets.
    void Settle();

private:
    class Worker;
    std::unique_ptr<Worker> _worker;
};

} // namespace QZFrame
