/*
 * Owns the games and routes client requests: heartbeats and authentication are open to anyone,
 * whatever else needs the game that Authenticate sets on the client. The world's map holds at most
 * one client per user, and client.game tells whether a client is logged in. LogOut undoes both,
 * and serves a closed connection, a repeated authentication and a remote login alike.
 */
#include "qzserver/rooms/Gateway.h"

#include "protocol/common/common.pb.h"
#include "qzserver/billiards/BilliardsGame.h"
#include "qzserver/ludo/LudoGame.h"

#include <fmt/format.h>

namespace QZServer
{

Gateway::Gateway(World& world) : _world(world)
{
    _games[PbBase::Ludo] = std::make_unique<LudoGame>(world);
    _games[PbBase::Billiards] = std::make_unique<BilliardsGame>(world);
}

Game& Gateway::GetGame(GameKind kind) const
{
    return *_games.at(kind == GameKind::Ludo ? PbBase::Ludo : PbBase::Billiards);
}

Game* Gateway::FindGame(PbBase::EnumPackageType type) const
{
    const auto found = _games.find(type);
    return found != _games.end() ? found->second.get() : nullptr;
}

void Gateway::Update()
{
    for (const auto& [type, game] : _games)
        game->Update();
}

void Gateway::OnRequest(const Request& request)
{
    const Command command = request.GetCommand();
    if (command == Command::Req_Heart_Beat)
        AnswerHeartBeat(request);
    else if (command == Command::Req_Auth)
        Authenticate(request);
    else if (!request.client.game)
        request.Reply(PbBase::AuthFailed);
    else if (command == Command::Req_Query_Rank)
        AnswerRankQuery(request);
    else if (!request.client.game->Handle(request))
        request.Reply(PbBase::ServerError); // Clients wait for a reply without a time-out.
}

void Gateway::OnClosed(Client& client, const std::string& fault)
{
    if (!fault.empty())
        _world.Log("Dropped a client: " + fault);
    LogOut(client);
}

void Gateway::AnswerHeartBeat(const Request& request) const
{
    request.Read<PbBase::ReqHeartBeat>();
    PbBase::RespHeartBeat reply;
    reply.set_msg("pong");
    reply.set_timestamp(static_cast<int32_t>(_world.now / 1000));
    request.Reply(reply);
}

void Gateway::Authenticate(const Request& request)
{
    const auto auth = request.Read<PbBase::ReqAuth>();
    Client& client = request.client;
    // The old login ends before the token is checked, so a failed attempt leaves the client logged
    // out. It also means that an earlier client found below is never this one.
    LogOut(client);

    const auto identity = _world.users.Identify(auth.token());
    if (!identity)
        return request.Reply(PbBase::TokenInvalid);
    Game* game = FindGame(auth.packagetype());
    if (!game)
        return request.Reply(PbBase::GameUnExist);

    if (const auto earlier = _world.online.find(identity->userId); earlier != _world.online.end())
    {
        // Its socket stays open: a closed one would make that client reconnect and kick this one in turn.
        PbBase::SyncKick kick;
        kick.set_code(PbBase::RemoteLogin);
        earlier->second->Push(Command::Sync_Kick, kick);
        // Must come before the new entry is written: LogOut erases by user id and would remove
        // this client's entry instead.
        LogOut(*earlier->second);
    }

    client.userId = identity->userId;
    client.hosted = identity->hosted;
    client.game = game;
    _world.online[client.userId] = &client;
    _world.Log(fmt::format("User {} is online", client.userId));
    request.Reply(PbBase::OK);
}

void Gateway::AnswerRankQuery(const Request& request) const
{
    const auto query = request.Read<PbBase::ReqQueryRank>();
    // Default stands for the game that the client is logged in to.
    Game* game = query.packagetype() == PbBase::Default ? request.client.game : FindGame(query.packagetype());
    if (!game)
        return request.Reply(PbBase::GameUnExist);
    request.Reply(game->Scores().Page(_world, request.client.userId, query.curpage(), query.pagesize()));
}

void Gateway::LogOut(Client& client)
{
    // Without a game there is nothing to undo, so closing the socket of a kicked client does not
    // log out its successor.
    if (!client.game)
        return;
    // The room drops its pointer to the client here, while the user id is still set.
    client.game->Disconnect(client.userId);
    _world.online.erase(client.userId);
    _world.Log(fmt::format("User {} is offline", client.userId));
    client.userId = 0;
    client.game = nullptr;
}

} // namespace QZServer
