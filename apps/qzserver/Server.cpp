/*
 * Ties the accounts, the games, the TCP link and the HTTP service together behind `Server`, whose
 * methods pass their work on to these parts. `Poll` drives the games: it sets the time, takes in
 * messages, lets the games move and sends what came of it. The other calls that may change a
 * room's state set the time first as well, so that the games do not act on the time of the last
 * poll.
 */
#include "qzserver/Server.h"

#include "qzserver/ludo/Board.h"
#include "qzserver/rooms/Gateway.h"
#include "qzserver/web/WebService.h"

#include <nlohmann/json.hpp>

#include <chrono>

namespace QZServer
{

struct Server::Parts
{
    explicit Parts(Options given) : options(std::move(given))
    {
        // The members have been built by now, so a throw here also closes the sockets that they
        // opened.
        if (Ludo::AllHome(options.ludo.startSteps))
            throw std::runtime_error("A Ludo match cannot begin with every piece at home");
        // `world` is built before `web`, so it can learn the address only here.
        world.baseUrl = web.BaseUrl();
    }

    // The games read `world.now` instead of the clock, so the time stands still while one call is
    // handled.
    void ReadClock()
    {
        using namespace std::chrono;
        world.now = options.clock ? options.clock()
                                  : duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }

    // The order of the members matters. Each is built from those above it, and `web` needs the
    // port that `link` really got, which may differ from an option of 0. Destruction runs
    // backwards, so the HTTP service ends before the accounts that it uses.
    const Options options;
    Users users{options};
    World world{options, users};
    Gateway gateway{world};
    Link link{options.address, options.gamePort, gateway};
    WebService web{options, users, link.Port()};
};

Server::Server(Options options) : _parts(std::make_unique<Parts>(std::move(options))) {}

// Defined here because `unique_ptr` needs the complete `Parts` to delete it.
Server::~Server() = default;

std::string Server::BaseUrl() const
{
    return _parts->web.BaseUrl();
}

std::string Server::EntryUrl() const
{
    return BaseUrl() + "/Entry";
}

uint16_t Server::GamePort() const
{
    return _parts->link.Port();
}

bool Server::Poll()
{
    _parts->ReadClock();
    // Receiving and updating come before the flush, so their answers can leave in the same call.
    // Both results are stored first, since `||` on the calls themselves would skip the flush
    // whenever something was received.
    const bool received = _parts->link.Receive();
    _parts->gateway.Update();
    const bool sent = _parts->link.Flush();
    return received || sent;
}

Traffic Server::GetTraffic() const
{
    return _parts->link.GetTraffic();
}

Wallet Server::GetWallet(uint32_t userId) const
{
    return _parts->users.GetWallet(userId);
}

void Server::SetWallet(uint32_t userId, Wallet wallet)
{
    _parts->users.SetWallet(userId, wallet);
}

void Server::SetSeats(GameKind game, uint32_t roomId, const std::vector<uint32_t>& userIds)
{
    _parts->ReadClock();
    Room& room = _parts->gateway.GetGame(game).OpenRoom(roomId);
    room.KeepForHost();
    room.SetSeats(userIds);
}

void Server::AddScore(GameKind game, uint32_t userId, uint32_t score)
{
    _parts->gateway.GetGame(game).Scores().Add(userId, score);
}

std::string Server::DescribeRoom(GameKind game, uint32_t roomId) const
{
    // Only looks the room up, whereas `SetSeats` opens it if need be.
    const Room* room = _parts->gateway.GetGame(game).FindRoom(roomId);
    return room ? room->Describe().dump() : "null";
}

void Server::DropConnections()
{
    _parts->ReadClock();
    _parts->link.CloseAll();
}

void Server::LimitFramesWritten(std::optional<uint64_t> total)
{
    _parts->link.LimitFramesWritten(total);
}

} // namespace QZServer
