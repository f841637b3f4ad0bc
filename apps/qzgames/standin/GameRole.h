#pragma once

#include "qzgames/HostRole.h"
#include "qzgames/standin/StandInHost.h"
#include "qzserver/Server.h"

namespace QZGames
{

/// The surroundings in which a game is played: the host that `--host` names and, without `--entry`, a development
/// server in this process, which follows the module's clock.
class GameRole final : public HostRole
{
public:
    /// `options` must outlive it.
    explicit GameRole(const Options& options);

    std::vector<std::string> Settings() const override;
    void Start(Module& module) override;
    void BeforeFrame(Module& module, double seconds) override;
    void Hear(const std::string& text) override;
    std::optional<nlohmann::json> Control(const nlohmann::json& request) override;
    bool IsFinished() const override { return _host && _host->QuitReason(); }

private:
    QZServer::Options ServerOptions();
    QZServer::GameKind Kind() const;
    std::optional<QZServer::Wallet> Wallet() const;
    void SeatForWatcher(const std::vector<uint32_t>& seats);
    void SettleTraffic(Module& module);
    void OpenPanelWhenReady(Module& module);
    nlohmann::json ControlServer(const nlohmann::json& request);

    const Options& _options;
    bool _isPanelDue;
    /// The module's calendar time, in milliseconds since 1970.
    double _now = 0;
    std::optional<QZServer::Server> _server;
    std::string _entryUrl;
    std::optional<StandInHost> _host;
};

} // namespace QZGames
