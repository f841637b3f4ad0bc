/*
 * Works the game server's TCP connections without blocking, on the caller's thread. Receive
 * accepts sockets, collects bytes in each inbox and hands whole frames to the listener; what gets
 * queued in the outboxes leaves with Flush. Closing a connection only shuts its socket and tells
 * the listener, while the entry stays in the list until Flush or CloseAll removes it, so the loops
 * over the list can close connections as they go.
 */
#include "qzserver/link/Link.h"

#include "qzserver/link/Client.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

namespace QZServer
{
namespace
{

using asio::ip::tcp;
using PbBase::FrameHeader;

// Tested as soon as a header is in, before the body is waited for, so an announced length cannot
// make the inbox grow without end.
constexpr uint32_t LargestBody = 1 << 20;
/// A client that lets this much pile up has stopped reading.
constexpr size_t LargestOutbox = 8 << 20;
/// So that a client that never stops sending cannot starve the others.
constexpr int ReadsPerPoll = 64;

} // namespace

struct Link::Acceptor
{
    // Declared before the socket, so that it is built first and destroyed last; the socket uses it
    // throughout its life.
    asio::io_context context;
    tcp::acceptor socket{context};
};

struct Link::Connection
{
    tcp::socket socket;
    Client client;
    std::vector<uint8_t> inbox;
    /// The outbox's bytes that may be written: whole frames, from its start.
    size_t released = 0;
};

Link::Link(const std::string& address, uint16_t port, Listener& listener)
    : _listener(listener), _acceptor(std::make_unique<Acceptor>())
{
    try
    {
        const auto found = tcp::resolver(_acceptor->context).resolve(address, std::to_string(port));
        // Opens, binds and listens in one step, on the first address that the name resolves to.
        _acceptor->socket = tcp::acceptor(_acceptor->context, found.begin()->endpoint());
        _acceptor->socket.non_blocking(true);
    }
    catch (const std::system_error& error)
    {
        throw std::runtime_error("cannot listen on " + address + ":" + std::to_string(port) + ": " +
                                 error.code().message());
    }
}

// Defined here because Acceptor and Connection are incomplete types in the header.
Link::~Link() = default;

// Asks the socket itself, so it gives the real port even when the link was opened on port 0.
uint16_t Link::Port() const
{
    return _acceptor->socket.local_endpoint().port();
}

// The stored framesSent covers closed connections only; those still in the list add their own
// counts to the copy. Close moves a count across and zeroes it, so no frame is counted twice.
Traffic Link::GetTraffic() const
{
    Traffic traffic = _traffic;
    for (const Connection& connection : _connections)
    {
        traffic.openConnections += connection.socket.is_open();
        traffic.framesSent += connection.client.framesQueued;
    }
    return traffic;
}

bool Link::Receive()
{
    // Oldest first: a client that has reconnected is seen to leave before it logs in again, and so is not kicked.
    bool active = Accept();
    for (Connection& connection : _connections)
        active |= Read(connection);
    return active;
}

bool Link::Flush()
{
    bool active = false;
    for (Connection& connection : _connections)
        active |= Write(connection);
    _connections.remove_if([](const Connection& connection) { return !connection.socket.is_open(); });
    return active;
}

void Link::CloseAll()
{
    for (Connection& connection : _connections)
        Close(connection);
    _connections.clear();
}

bool Link::Accept()
{
    // Ends at the first error, which is normally would_block once nobody is waiting. The result is
    // true if at least one socket came in before that.
    for (bool accepted = false;; accepted = true)
    {
        asio::error_code error;
        tcp::socket socket = _acceptor->socket.accept(error);
        if (error)
            return accepted;
        socket.non_blocking(true, error);
        socket.set_option(tcp::no_delay(true), error);
        // Appending keeps the list in order of arrival, which Receive relies on to read the oldest
        // first.
        _connections.push_back({std::move(socket)});
        ++_traffic.acceptedConnections;
    }
}

bool Link::Read(Connection& connection)
{
    int reads = 0;
    for (; reads < ReadsPerPoll && connection.socket.is_open(); ++reads)
    {
        std::array<uint8_t, 16384> chunk;
        asio::error_code error;
        const size_t size = connection.socket.read_some(asio::buffer(chunk), error);
        if (error == asio::error::would_block)
            break;
        connection.inbox.insert(connection.inbox.end(), chunk.data(), chunk.data() + size);
        try
        {
            Dispatch(connection);
            // Reached with an error on end of stream as well as on failure, so the connection
            // closes only after its complete frames have been handled.
            if (error)
                Close(connection);
        }
        catch (const BadFrame& fault)
        {
            Close(connection, fault.what());
        }
    }
    // A read that would block leaves the loop uncounted, so zero means that nothing happened,
    // while a disconnect counts as activity.
    return reads > 0;
}

void Link::Dispatch(Connection& connection)
{
    std::span<const uint8_t> rest = connection.inbox;
    while (rest.size() >= FrameHeader::Size)
    {
        const auto header = FrameHeader::Read(rest.first<FrameHeader::Size>());
        if (header.bodyLength > LargestBody)
            throw BadFrame("a frame of " + std::to_string(header.bodyLength) + " bytes");
        if (rest.size() < FrameHeader::Size + header.bodyLength)
            break;
        ++_traffic.framesReceived;
        _listener.OnRequest({connection.client, header, rest.subspan(FrameHeader::Size, header.bodyLength)});
        rest = rest.subspan(FrameHeader::Size + header.bodyLength);
    }
    // Drops the handled frames in one go and keeps a partial one for the next read. The bodies
    // given to the listener point into the inbox, so it must not change inside the loop.
    connection.inbox.erase(connection.inbox.begin(), connection.inbox.end() - std::ssize(rest));
}

bool Link::Write(Connection& connection)
{
    auto& outbox = connection.client.outbox;
    if (outbox.empty() || !connection.socket.is_open())
        return false;

    Release(connection);
    asio::error_code error;
    const size_t size = connection.socket.write_some(asio::buffer(outbox.data(), connection.released), error);
    outbox.erase(outbox.begin(), outbox.begin() + static_cast<ptrdiff_t>(size));
    // Counted from the outbox's start, so it shrinks along with it: of 300 released bytes with 200
    // written, 100 remain.
    connection.released -= size;
    if (error && error != asio::error::would_block)
        Close(connection);
    else if (outbox.size() > LargestOutbox)
        Close(connection, "it does not read");
    return size > 0 || !connection.socket.is_open();
}

// Counts a frame as written when it is released, even if its bytes take several flushes to leave.
// The limit is shared by all connections: with a limit of 10 and 8 written, an outbox of three
// frames releases two and holds the third.
void Link::Release(Connection& connection)
{
    const std::vector<uint8_t>& outbox = connection.client.outbox;
    while (connection.released + FrameHeader::Size <= outbox.size() &&
           (!_writeLimit || _traffic.framesWritten < *_writeLimit))
    {
        const auto header =
            FrameHeader::Read(std::span(outbox).subspan(connection.released).first<FrameHeader::Size>());
        connection.released += FrameHeader::Size + header.bodyLength;
        ++_traffic.framesWritten;
    }
}

// Does nothing on a closed socket, so the listener hears of each connection once. The socket is
// shut before OnClosed for the same reason.
void Link::Close(Connection& connection, const std::string& fault)
{
    if (!connection.socket.is_open())
        return;
    asio::error_code ignored;
    connection.socket.close(ignored);
    _listener.OnClosed(connection.client, fault);
    // Comes after OnClosed, so that frames queued during that call are counted too.
    _traffic.framesSent += std::exchange(connection.client.framesQueued, 0);
}

} // namespace QZServer
