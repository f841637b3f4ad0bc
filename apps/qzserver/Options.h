#pragma once

#include "qzserver/HostApi.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace QZServer
{

/// Ways to cut a Ludo match short or to steer it, for tests and demonstrations.
struct LudoOptions
{
    /// Where each player's four pieces begin: -1 is the base, 0 the entry cell, 51 to 56 the home column.
    std::array<int, 4> startSteps{-1, -1, -1, -1};
    /// What the first rolls of each match show. The seed decides the rest.
    std::vector<int> dice;
};

/// The folder above the one that holds the running program, where the build leaves content and bundles.
std::filesystem::path InstallFolder();

struct Options
{
    std::string address = "127.0.0.1"; ///< Where to listen.
    std::string publicHost;            ///< How clients reach this machine; empty for `address`.
    uint16_t port = 0;                 ///< Of the Entry service; 0 takes a free one.
    uint16_t gamePort = 0;             ///< Of the game server; 0 takes a free one.

    uint64_t seed = 1;
    /// Milliseconds since 1970; empty for the system's clock. Read only from within calls to the server.
    std::function<int64_t()> clock;
    /// Takes a line for each login, dropped client and match; empty for silence. Never given a secret.
    std::function<void(const std::string&)> log;

    /// These four match the module's development settings. Change them on a server that others can reach.
    std::string passPhrase = "qzgames-development";
    std::string hostKey = DevelopmentHostKey;
    std::string debugAccount = "tester"; ///< Empty for none.
    std::string debugPassword = "tester";

    /// Which of the host's users the server plays for; empty for the ids from `FirstBotId` to `LastBotId`.
    std::function<bool(uint32_t userId)> isBot;
    /// At most so many bots join a user who sits down in a room without a host.
    size_t roomBots = 3;
    /// What every user owns at first.
    Wallet wallet{.diamonds = 999'899, .goldBeans = 9'998};

    std::filesystem::path avatarFolder = InstallFolder() / "content/server/Avatars"; ///< Served as /avatars/.
    std::filesystem::path bundleFolder = InstallFolder() / "bundles";                ///< Served as /bundles/.

    LudoOptions ludo;
};

} // namespace QZServer
