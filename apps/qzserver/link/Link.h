#pragma once

#include "qzserver/Server.h"

#include <list>
#include <optional>

namespace QZServer
{

struct Client;
struct Request;

/// The game server's TCP side: a listening socket and its connections, all non-blocking and worked by the caller.
class Link
{
public:
    class Listener
    {
    public:
        /// May throw `BadFrame`.
        virtual void OnRequest(const Request& request) = 0;
        /// The client is destroyed right after. `fault` is empty unless the client misbehaved.
        virtual void OnClosed(Client& client, const std::string& fault) = 0;

    protected:
        ~Listener() = default;
    };

    Link(const std::string& address, uint16_t port, Listener& listener);
    ~Link();

    uint16_t Port() const;
    Traffic GetTraffic() const;

    /// Accepts and reads, and hands each whole frame to the listener. True if anything happened.
    bool Receive();
    /// Writes as much of each outbox as its socket takes. True if anything happened.
    bool Flush();
    void CloseAll();
    /// Writes no frame beyond the first `total` of all connections together; empty lifts the limit. Held frames wait
    /// in their outboxes.
    void LimitFramesWritten(std::optional<uint64_t> total) { _writeLimit = total; }

private:
    struct Acceptor;
    struct Connection;

    bool Accept();
    bool Read(Connection& connection);
    void Dispatch(Connection& connection);
    bool Write(Connection& connection);
    /// Lets as many whole frames of the outbox go as the limit allows.
    void Release(Connection& connection);
    void Close(Connection& connection, const std::string& fault = {});

    Listener& _listener;
    std::unique_ptr<Acceptor> _acceptor;
    std::list<Connection> _connections;
    Traffic _traffic;
    std::optional<uint64_t> _writeLimit;
};

} // namespace QZServer
