/*
 * Runs an HTTP server that trades protobuf messages for entry, login and registration, serves
 * avatar and bundle folders, and answers two JSON routes. A client starts at /Entry, whose reply
 * carries the login, register and bundle URLs and the TCP host and port. The constructor binds the
 * port, adds the routes and then starts the loop, in that order, because replies quote the base
 * URL that binding sets. Handlers run on pool threads and reach the options and users by
 * reference, so both must outlive the service. FetchWallet is the client side of the /wallet
 * route.
 */
#include "qzserver/web/WebService.h"

#include "protocol/common/http.pb.h"
#include "qzserver/users/Crypto.h"
#include "qzserver/users/Users.h"

#include <fmt/format.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

namespace QZServer
{
namespace
{

// Up to four handlers run at once, so what they call on the users must stand concurrent calls.
// Further connections wait in the pool's queue.
constexpr size_t Threads = 4;
// In bytes. The library turns down a longer body with 413 before a handler sees it.
constexpr size_t LargestRequest = 8 * 1024;
constexpr uint32_t TestSeats = 4;

/// Answers posts whose whole body is one message with another.
template <class Request, class Reply>
httplib::Server::Handler Exchange(const WebService* service, Reply (WebService::*answer)(const Request&) const)
{
    // Captures by value, since the server keeps the handler long after this call has returned.
    return [=](const httplib::Request& in, httplib::Response& out) {
        // A body that does not parse gets 400 and never reaches the method. Errors that the method
        // itself finds travel in the reply's errcode, with status 200.
        if (Request request; request.ParseFromString(in.body))
            out.set_content((service->*answer)(request).SerializeAsString(), "application/x-protobuf");
        else
            out.status = 400;
    };
}

bool IsLoopback(const std::string& address)
{
    // Compares numeric text: the whole 127 block, the same block as an IPv6 socket shows IPv4
    // clients, and the IPv6 loopback. A name such as "localhost" gives false.
    return address.starts_with("127.") || address.starts_with("::ffff:127.") || address == "::1";
}

} // namespace

std::string OriginOf(const std::string& url)
{
    const size_t scheme = url.find("://");
    return url.substr(0, url.find('/', scheme == std::string::npos ? 0 : scheme + 3));
}

// Blocks the calling thread while it asks. Every failure handled here gives nullopt, so the caller
// cannot tell a refused token from a silent host.
std::optional<Wallet> FetchWallet(const std::string& entryUrl, const std::string& token)
{
    const std::string origin = OriginOf(entryUrl);
    // An empty URL or one with another scheme ends here, before a client is made.
    if (!origin.starts_with("http://") && !origin.starts_with("https://"))
        return std::nullopt;

    httplib::Client client(origin);
    client.set_connection_timeout(1);
    // In seconds, and for each wait for data rather than for the whole reply.
    client.set_read_timeout(1);
    const auto reply = client.Get("/wallet", {{"Authorization", token}});
    // Without a response the result is empty, so it has to be tested before its status is read.
    if (!reply || reply->status != 200)
        return std::nullopt;
    try
    {
        const auto wallet = nlohmann::json::parse(reply->body);
        // A missing key makes at() throw, and a value that is no number fails in the conversion.
        // Both errors derive from the exception caught below.
        return Wallet{wallet.at("diamonds"), wallet.at("goldBeans")};
    }
    catch (const nlohmann::json::exception&)
    {
        return std::nullopt;
    }
}

// Throws if the port cannot be bound; no thread has been started by then. The game port is not
// opened here, only quoted in the reply to /Entry.
WebService::WebService(const Options& options, Users& users, uint16_t gamePort)
    : _options(options), _users(users), _publicHost(options.publicHost.empty() ? options.address : options.publicHost),
      _gamePort(gamePort), _http(std::make_unique<httplib::Server>())
{
    // The library calls this when it begins to listen and takes ownership of the pool, hence the
    // bare new.
    _http->new_task_queue = [] { return new httplib::ThreadPool(Threads); };
    _http->set_payload_max_length(LargestRequest);
    _http->set_tcp_nodelay(true);
    // An idle connection would hold a thread, and hold up the destructor.
    _http->set_keep_alive_max_count(1);

    // All routes must be in place before the loop starts, as the server reads its route tables
    // without a lock.
    Bind();
    AddExchanges();
    AddFiles();
    AddHostRoutes();

    // A stop that comes before the loop has begun would be lost.
    _listening = std::async(std::launch::async, [this] { _http->listen_after_bind(); });
    // The future becomes ready early if the loop ends at once; without that test a failed start
    // would spin here forever. The 1 ms wait also paces the polling.
    while (!_http->is_running() && _listening.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready)
        continue;
}

WebService::~WebService()
{
    // Stopping makes the loop return after its pool has finished, so waiting for it keeps handlers
    // from using members that are being destroyed.
    _http->stop();
    _listening.wait();
}

void WebService::Bind()
{
    // The library's default would let two servers share a port, each getting half of the clients.
    _http->set_socket_options([](socket_t socket) {
        // Lets a restarted server bind while connections of the last one still linger in
        // TIME_WAIT.
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    // Port 0 asks the system for a free one, which the call returns, or -1 on failure. The other
    // branch is brought to the same -1, so one test serves both.
    int port = _options.port;
    if (port == 0)
        port = _http->bind_to_any_port(_options.address);
    else if (!_http->bind_to_port(_options.address, port))
        port = -1;
    if (port < 0)
        throw std::runtime_error(fmt::format("cannot listen on {}:{}", _options.address, _options.port));

    const bool isIpv6 = _publicHost.find(':') != std::string::npos;
    _baseUrl = fmt::format("http://{}:{}", isIpv6 ? "[" + _publicHost + "]" : _publicHost, port);
}

void WebService::AddExchanges()
{
    // Enter builds the login and register URLs from the same paths, so they must change together.
    _http->Post("/Entry", Exchange(this, &WebService::Enter));
    _http->Post("/Login", Exchange(this, &WebService::LogIn));
    _http->Post("/Register", Exchange(this, &WebService::Register));
}

void WebService::AddFiles()
{
    // The library keeps paths inside these folders and honours ranges. A missing folder answers 404.
    _http->set_mount_point("/avatars/", _options.avatarFolder.string() + "/");
    _http->set_mount_point("/bundles/", _options.bundleFolder.string() + "/");
    // The pattern is a regular expression, which is why its dot is escaped.
    _http->Get(R"(/icon\.png!head150)",
               [](const httplib::Request&, httplib::Response& out) { out.set_redirect("/avatars/Nobody.png"); });
}

void WebService::AddHostRoutes()
{
    _http->Get("/wallet", [this](const httplib::Request& in, httplib::Response& out) {
        // The header holds the bare token, as FetchWallet sends it. A missing header arrives as an
        // empty string.
        const auto identity = _users.Identify(in.get_header_value("Authorization"));
        if (!identity)
        {
            out.status = 401;
            return;
        }
        const Wallet wallet = _users.GetWallet(identity->userId);
        // FetchWallet reads these same two keys.
        const nlohmann::json body{{"diamonds", wallet.diamonds}, {"goldBeans", wallet.goldBeans}};
        out.set_content(body.dump(), "application/json");
    });

    // The users of the module's test entry. The list holds their tokens, so it never leaves this machine.
    _http->Get(R"(/mock/80/game\.flutter\.test)", [this](const httplib::Request& in, httplib::Response& out) {
        if (!IsLoopback(in.remote_addr))
        {
            out.status = 403;
            return;
        }
        auto users = nlohmann::json::array();
        // Seats count from 0 and user ids from 1, so seat 3 belongs to user 4.
        for (uint32_t seat = 0; seat < TestSeats; ++seat)
            users.push_back(
                {{"userId", seat + 1}, {"seatPos", seat}, {"token", HostToken(seat + 1, _options.hostKey)}});
        out.set_content(nlohmann::json{{"userList", users}}.dump(), "application/json");
    });
}

PbBase::RespEntry WebService::Enter(const PbBase::ReqEntry& request) const
{
    PbBase::RespEntry reply;
    const std::string& game = request.gametype();
    // The secret is checked before the game, so a wrong one gets EntryError whatever game is
    // named. The addresses are filled in only when both checks pass.
    if (!Crypto::Equal(request.secret(), Crypto::Md5(_options.passPhrase)))
        reply.set_errcode(PbBase::EntryError);
    else if (game != "Ludo" && game != "ludo" && game != "Billiards" && game != "billiards")
        reply.set_errcode(PbBase::GameUnExist);
    else
    {
        reply.set_errcode(PbBase::OK);
        reply.set_loginurl(_baseUrl + "/Login");
        reply.set_registerurl(_baseUrl + "/Register");
        reply.set_bundleurl(_baseUrl + "/bundles");
        reply.mutable_tcpurl()->set_host(_publicHost);
        reply.mutable_tcpurl()->set_port(_gamePort);
    }
    return reply;
}

PbBase::RespLogin WebService::LogIn(const PbBase::ReqLogin& request) const
{
    PbBase::RespLogin reply;
    const auto login = _users.LogIn(request.account(), request.password());
    // An empty result becomes one code for account and password alike, and the other fields keep
    // their defaults.
    reply.set_errcode(login ? PbBase::OK : PbBase::LoginAccountOrPasswordError);
    if (login)
    {
        reply.set_token(login->token);
        reply.set_userid(login->userId);
        reply.set_nickname(_users.GetProfile(login->userId, _baseUrl).name);
    }
    return reply;
}

PbBase::RespRegister WebService::Register(const PbBase::ReqRegister& request) const
{
    PbBase::RespRegister reply;
    // The code from Users goes to the client unchanged.
    reply.set_errcode(_users.Register(request.account(), request.password(), request.nickname()));
    return reply;
}

} // namespace QZServer
