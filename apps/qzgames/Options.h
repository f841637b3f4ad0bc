#pragma once

#include "qzserver/Options.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace QZGames
{

/// The command line.
struct Options
{
    /// "ludo" or "billiards"; empty if none was named.
    std::string game;
    /// "standin", "simulator", "none" or "control".
    std::string host = "standin";
    /// A scene to look at in place of a game: its name, or its .xml file.
    std::string scene;
    /// A panel to open once the room or the login screen is up, such as "Ludo::UIRank".
    std::string panel;

    /// The Entry URL of a server elsewhere; empty starts one in this process.
    std::string entry;
    uint32_t user = 1;
    uint32_t room = 10001;
    /// A user id for each seat of the game, 0 where it is empty.
    std::vector<uint32_t> seats;
    /// "qazzo" or "jovalo".
    std::string app = "qazzo";
    /// The host's language code.
    std::string language;
    /// The host's environment: "1" and "2" are for development.
    std::string env = "0";
    /// "builtin" or "bundles".
    std::string assets = "builtin";
    QZServer::LudoOptions ludo;

    std::filesystem::path dataFolder;
    std::filesystem::path contentFolder;
    /// "Name=value"; of two with the same name, the later counts.
    std::vector<std::string> settings;
    /// Pixels; 0 leaves it to the module.
    int width = 0;
    int height = 0;
    std::optional<uint64_t> seed;
    bool headless = false;
    bool control = false;

    /// The game to play.
    std::string Game() const { return game.empty() ? "ludo" : game; }
};

/// None after printing the help. Throws a one-line message for a wrong option.
std::optional<Options> ParseOptions(int count, char** arguments);

} // namespace QZGames
