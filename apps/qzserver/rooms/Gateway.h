#pragma once

#include "qzserver/link/Link.h"
#include "qzserver/rooms/Game.h"

namespace QZServer
{

/// Answers the commands that all games share, and passes the rest to the game that a client authenticated for.
class Gateway final : public Link::Listener
{
public:
    explicit Gateway(World& world);

    /// Throws `std::out_of_range` for a game that this server does not run.
    Game& GetGame(GameKind kind) const;
    void Update();

    void OnRequest(const Request& request) override;
    void OnClosed(Client& client, const std::string& fault) override;

private:
    void AnswerHeartBeat(const Request& request) const;
    void Authenticate(const Request& request);
    void AnswerRankQuery(const Request& request) const;
    void LogOut(Client& client);
    Game* FindGame(PbBase::EnumPackageType type) const;

    World& _world;
    std::map<PbBase::EnumPackageType, std::unique_ptr<Game>> _games;
};

} // namespace QZServer
