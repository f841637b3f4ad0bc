/*
 * Plays one end of a TCP connection with plain blocking sockets. The constructor listens and
 * learns its port, `Accept` takes a client, and `Read` and `Write` then use that connection. Both
 * descriptors are -1 when closed.
 */
#include "support/ScriptedPeer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <utility>

namespace Testing
{
namespace
{

void AwaitInput(int socket)
{
    // The limit is 60,000 ms. A timeout gives 0 and a failure -1, and both throw.
    pollfd wanted{.fd = socket, .events = POLLIN};
    if (poll(&wanted, 1, 60'000) != 1)
        throw std::runtime_error("The scripted peer waited in vain");
}

} // namespace

ScriptedPeer::ScriptedPeer() : _listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The port was left at 0, so the system picks a free one, and `getsockname` writes it back
    // into `address`.
    if (bind(_listener, generic, size) || listen(_listener, SOMAXCONN) || getsockname(_listener, generic, &size))
        throw std::runtime_error("The scripted peer cannot listen");
    _port = ntohs(address.sin_port);
}

ScriptedPeer::~ScriptedPeer()
{
    HangUp();
    StopListening();
}

void ScriptedPeer::Accept()
{
    AwaitInput(_listener);
    HangUp();
    _connection = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
    const int on = 1;
    // Without this, small writes could be held back to be joined with later ones.
    setsockopt(_connection, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

void ScriptedPeer::Write(std::string_view bytes)
{
    // `MSG_NOSIGNAL` turns a write to a closed connection into an error, which ends the loop,
    // where a signal would end the test program.
    for (ssize_t sent = 0; !bytes.empty() && (sent = send(_connection, bytes.data(), bytes.size(), MSG_NOSIGNAL)) > 0;)
        bytes.remove_prefix(sent);
}

std::string ScriptedPeer::Read(size_t count)
{
    std::string bytes(count, '\0');
    for (size_t done = 0; done < count;)
    {
        // Each piece gets a deadline of its own, so a long answer may take longer than a minute in
        // all.
        AwaitInput(_connection);
        const ssize_t received = recv(_connection, bytes.data() + done, count - done, 0);
        if (received <= 0)
            return bytes.substr(0, done);
        done += received;
    }
    return bytes;
}

void ScriptedPeer::HangUp()
{
    if (_connection >= 0)
        close(std::exchange(_connection, -1));
}

void ScriptedPeer::StopListening()
{
    if (_listener >= 0)
        close(std::exchange(_listener, -1));
}

} // namespace Testing
