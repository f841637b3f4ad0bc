#include "qzgames/standin/GameRole.h"

#include "qzgames/Module.h"
#include "qzgames/Options.h"

#include <algorithm>
#include <chrono>
#include <random>

namespace QZGames
{
namespace
{

using Json = nlohmann::json;

/// The user whom the module's host simulator plays.
constexpr uint32_t SimulatedUser = 1;

double SystemMilliseconds()
{
    return std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch()).count();
}

} // namespace

GameRole::GameRole(const Options& options)
    : _options(options), _isPanelDue(!options.panel.empty()), _now(SystemMilliseconds()), _entryUrl(options.entry)
{
    // The server comes first, because the host and the settings need its URL. Its clock and the
    // wallet source hold a pointer to this object, which must therefore stay where it is.
    if (_entryUrl.empty())
        _entryUrl = _server.emplace(ServerOptions()).EntryUrl();
    if (options.host == "standin")
    {
        _host.emplace(options, _entryUrl, [this] { return Wallet(); });
        SeatForWatcher(options.seats);
    }
}

std::vector<std::string> GameRole::Settings() const
{
    std::vector<std::string> settings;
    // Every name gets the same URL, so whichever of them the module reads leads to the one server.
    for (const std::string name : {"JVDevEntry", "QZDevEntry", "JVEntry", "QZEntry", "LocalEntry"})
        settings.push_back(name + "=" + _entryUrl);
    // This is the entry URL without its last path segment.
    settings.push_back("ImageStore=" + _entryUrl.substr(0, _entryUrl.rfind('/')));
    settings.push_back("LocalLan=" + _options.language);
    settings.push_back(_options.assets == "bundles" ? "UseAssetBundles=true" : "UseAssetBundles=false");
    if (_options.host == "simulator")
        settings.emplace_back("HostSimulator=true");
    return settings;
}

void GameRole::Start(Module& module)
{
    // Replaces the system time set in the constructor, so that server and module agree from the
    // first frame.
    _now = module.Inspect({{"do", "settle"}}).at("time");
    if (!_options.scene.empty())
        module.Inspect({{"do", "scene"}, {"name", _options.scene}, {"group", _options.Game()}});
    else if (_options.host == "none")
        module.Inspect({{"do", "scene"}, {"name", _options.Game()}});
    else if (_options.host == "simulator")
        module.Inspect({{"do", "simulate"}, {"game", _options.Game()}, {"app", _options.app}});
}

void GameRole::BeforeFrame(Module& module, double seconds)
{
    // Time moves before the server is polled, so the server already sees the end of the coming
    // frame.
    _now += seconds * 1000;
    if (_options.control)
        SettleTraffic(module);
    else if (_server)
        _server->Poll();

    if (_host)
        for (const std::string& text : _host->Speak())
            module.Deliver(text);
    if (_isPanelDue)
        OpenPanelWhenReady(module);
}

/// Either screen means that the art is loaded and the server connected.
void GameRole::OpenPanelWhenReady(Module& module)
{
    for (const char* screen : {"P_UIRoom(Clone)", "P_UILogin(Clone)"})
        if (_isPanelDue && !module.Inspect({{"do", "tree"}, {"path", screen}}).at("objects").empty())
        {
            // Cleared before the request, so the panel is asked for once, even if the request
            // throws or both screens are present.
            _isPanelDue = false;
            module.Inspect({{"do", "panel"}, {"name", _options.panel}});
        }
}

/// The sockets are real, but no stepped time passes while bytes are on their way. However loaded the machine is, each
/// frame therefore finds the answers to everything that the last one sent.
void GameRole::SettleTraffic(Module& module)
{
    static const Json settle{{"do", "settle"}};
    // Module and server take turns until a poll reports nothing more. With a server elsewhere the
    // module settles just once.
    do
        module.Inspect(settle);
    while (_server && _server->Poll());
}

void GameRole::Hear(const std::string& text)
{
    if (_host)
        _host->Hear(text);
}

std::optional<Json> GameRole::Control(const Json& request)
{
    if (request.at("do") == "server")
        return ControlServer(request);
    if (request.at("do") != "seats" || !_host)
        return std::nullopt;

    const std::vector<uint32_t> seats = request.at("seats");
    _host->SetSeats(seats);
    SeatForWatcher(seats);
    return Json::object();
}

// Changes are made first and the state is read afterwards, so the reply shows their effect. A
// request without changes simply reports.
Json GameRole::ControlServer(const Json& request)
{
    if (!_server)
        throw std::runtime_error("With --entry there is no server in this process");
    if (request.value("drop", false))
        _server->DropConnections();
    // Three cases: a number sets the limit, null lifts it, and a missing key leaves it as it was.
    if (const auto hold = request.find("hold"); hold != request.end())
        _server->LimitFramesWritten(hold->is_null() ? std::nullopt : std::optional(hold->get<uint64_t>()));
    for (const Json& row : request.value("scores", Json::array()))
        _server->AddScore(Kind(), row.at(0), row.at(1));

    QZServer::Wallet wallet = _server->GetWallet(_options.user);
    // A currency that the request does not name keeps its amount, so {"diamonds": 500} leaves the
    // gold beans alone.
    wallet = {request.value("diamonds", wallet.diamonds), request.value("goldBeans", wallet.goldBeans)};
    _server->SetWallet(_options.user, wallet);

    return {{"entry", _entryUrl},
            {"token", QZServer::HostToken(_options.user)},
            {"connections", _server->GetTraffic().openConnections},
            {"accepted", _server->GetTraffic().acceptedConnections},
            {"framesWritten", _server->GetTraffic().framesWritten},
            {"diamonds", wallet.diamonds},
            {"goldBeans", wallet.goldBeans},
            {"room", Json::parse(_server->DescribeRoom(Kind(), request.value("room", _options.room)))}};
}

QZServer::Options GameRole::ServerOptions()
{
    QZServer::Options server;
    // Without --seed every run gets a seed of its own.
    server.seed = _options.seed.value_or(std::random_device()());
    server.clock = [this] { return static_cast<int64_t>(_now); };
    server.ludo = _options.ludo;
    // Whoever else such a host seats has no client of their own.
    if (_options.host == "standin")
        server.isBot = [user = _options.user](uint32_t userId) { return userId != user; };
    else if (_options.host == "simulator")
        server.isBot = [](uint32_t userId) { return userId != SimulatedUser; };
    return server;
}

QZServer::GameKind GameRole::Kind() const
{
    return _options.Game() == "ludo" ? QZServer::GameKind::Ludo : QZServer::GameKind::Billiards;
}

std::optional<QZServer::Wallet> GameRole::Wallet() const
{
    if (_server)
        return _server->GetWallet(_options.user);
    return QZServer::FetchWallet(_entryUrl, QZServer::HostToken(_options.user));
}

/// Only a seated user's module tells the server who sits where.
void GameRole::SeatForWatcher(const std::vector<uint32_t>& seats)
{
    // For user 1, the seats 5,7 are set here, while 1,5 are left to the module.
    if (_server && std::ranges::count(seats, _options.user) == 0)
        _server->SetSeats(Kind(), _options.room, seats);
}

} // namespace QZGames
