/*
 * Runs a server and its TCP clients together on the test's own thread. Nothing blocks waiting for
 * an answer: PollUntil alternates between polling the server and reading the socket until a
 * condition holds. Read cuts the received bytes into frames and sorts them into replies and
 * pushes, which the request and push methods then take. Game time moves only through Advance, so
 * long game delays pass quickly, while a separate real-time limit stops a test that hangs.
 */
#include "server/TestClient.h"

#include "protocol/common/FrameHeader.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace Testing
{
namespace
{

using PbBase::FrameHeader;

constexpr int64_t ClockStep = 50;
// In game milliseconds: at 50 per step, AwaitBody gives up after 2400 steps.
constexpr int64_t LongestGameWait = 120'000;
constexpr std::chrono::seconds LongestRealWait{60};

QZServer::Options WithClock(QZServer::Options options, const int64_t* now)
{
    // Holds the address rather than the value, so that the server reads the time that Advance has
    // reached.
    options.clock = [now] { return *now; };
    return options;
}

} // namespace

TestServer::TestServer(QZServer::Options options) : Server(WithClock(std::move(options), &_now)) {}

void TestServer::Advance(int64_t milliseconds)
{
    // The last step is cut short so that the clock ends exactly on target: 120 is taken as 50, 50
    // and 20. Zero or less does nothing.
    for (; milliseconds > 0; milliseconds -= ClockStep)
    {
        _now += std::min(milliseconds, ClockStep);
        Poll();
    }
}

TestClient::TestClient(TestServer& server) : _server(server), _socket(socket(AF_INET, SOCK_STREAM, 0))
{
    const int on = 1;
    setsockopt(_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    const sockaddr_in address{AF_INET, htons(server.GamePort()), {htonl(INADDR_LOOPBACK)}};
    // Read before connecting, because the kernel completes a loopback connection before the server
    // accepts it. The wait below needs the count to rise above this value.
    const uint64_t accepted = server.GetTraffic().acceptedConnections;
    if (connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("cannot connect");
    PollUntil([&] { return server.GetTraffic().acceptedConnections > accepted; });
}

TestClient::TestClient(TestServer& server, uint32_t userId, PbBase::EnumPackageType game) : TestClient(server)
{
    EXPECT_EQ(Authenticate(QZServer::HostToken(userId), game), PbBase::OK);
}

TestClient::~TestClient()
{
    // Ends only the sending side, so the client can go on reading until the server closes its end.
    // An exception leaving a destructor would end the whole test program, so a failed wait is
    // reported as a test failure instead.
    shutdown(_socket, SHUT_WR);
    EXPECT_NO_THROW(AwaitClose());
    close(_socket);
}

PbBase::ErrorCode TestClient::Authenticate(const std::string& token, PbBase::EnumPackageType game)
{
    PbBase::ReqAuth request;
    request.set_token(token);
    request.set_packagetype(game);
    return Ask(Command::Req_Auth, request);
}

// Type 0 marks a request, 1 an input that gets no reply, and Read expects 2 on replies.
std::string TestClient::Frame(Command command, const std::string& body, uint8_t type)
{
    std::array<uint8_t, FrameHeader::Size> header;
    FrameHeader{static_cast<uint32_t>(body.size()), type, 0, static_cast<uint32_t>(command)}.Write(header);
    return std::string(header.begin(), header.end()) + body;
}

void TestClient::SendBytes(std::string_view bytes)
{
    // With MSG_NOSIGNAL a closed connection gives an error here instead of a SIGPIPE that would
    // kill the tests.
    if (send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) != std::ssize(bytes))
        throw std::runtime_error("cannot send");
}

void TestClient::Input(Command command, const google::protobuf::Message& message)
{
    // An input has no reply to wait for, so the server's frame count shows its arrival. The count
    // must be taken before sending.
    const uint64_t received = _server.GetTraffic().framesReceived;
    SendBytes(Frame(command, message.SerializeAsString(), 1));
    PollUntil([&] { return _server.GetTraffic().framesReceived > received; });
}

std::string TestClient::Exchange(Command command, const google::protobuf::Message& request)
{
    SendBytes(Frame(command, request.SerializeAsString()));
    PollUntil([&] { return !_replies.empty(); });
    auto [replyCommand, body] = _replies.front();
    _replies.pop_front();
    // A reply's command is its request's plus one. This relies on one request being outstanding at
    // a time, since the oldest reply is taken.
    EXPECT_EQ(static_cast<uint32_t>(replyCommand), static_cast<uint32_t>(command) + 1);
    return body;
}

std::vector<Command> TestClient::Pending()
{
    // The answer to a heartbeat comes after everything that was sent before it.
    Exchange(Command::Req_Heart_Beat, PbBase::ReqHeartBeat());
    std::vector<Command> commands;
    for (const auto& [command, body] : _pushes)
        commands.push_back(command);
    return commands;
}

void TestClient::Forget()
{
    Pending();
    _pushes.clear();
}

std::string TestClient::AwaitBody(Command command)
{
    // Looks at what has already come before moving the clock. Pushes ahead of the wanted one are
    // dropped, and those behind it stay for later calls.
    for (const int64_t start = _server.Now(); _server.Now() - start < LongestGameWait; _server.Advance(ClockStep))
    {
        for (Pending(); !_pushes.empty();)
        {
            auto [pushed, body] = _pushes.front();
            _pushes.pop_front();
            if (pushed == command)
                return body;
        }
    }
    throw std::runtime_error("no " + DisplayName(command) + " came");
}

void TestClient::AwaitClose()
{
    PollUntil([this] { return _closed; });
}

void TestClient::PollUntil(const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + LongestRealWait;
    // The condition is tested before _closed, so an answer that arrives together with the end of
    // the connection still counts.
    while (!done())
    {
        if (_closed || std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("the server did not answer");
        if (!_server.Poll())
            std::this_thread::yield();
        Read();
    }
}

void TestClient::Read()
{
    char chunk[4096];
    ssize_t size = 0;
    while ((size = recv(_socket, chunk, sizeof chunk, MSG_DONTWAIT)) > 0)
        _inbox.append(chunk, static_cast<size_t>(size));
    // Zero means that the server closed the connection. A negative size with EAGAIN only means
    // that nothing more is there yet; any other error counts as closed.
    _closed = size == 0 || errno != EAGAIN;

    while (_inbox.size() >= FrameHeader::Size)
    {
        const std::span bytes(reinterpret_cast<const uint8_t*>(_inbox.data()), _inbox.size());
        const auto header = FrameHeader::Read(bytes.first<FrameHeader::Size>());
        // A frame may arrive in pieces. Its bytes stay in _inbox until a later call has the whole
        // body.
        if (_inbox.size() < FrameHeader::Size + header.bodyLength)
            return;
        (header.type == 2 ? _replies : _pushes)
            .emplace_back(static_cast<Command>(header.command), _inbox.substr(FrameHeader::Size, header.bodyLength));
        _inbox.erase(0, FrameHeader::Size + header.bodyLength);
    }
}

} // namespace Testing
