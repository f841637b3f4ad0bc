#pragma once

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
};

/// None after printing the help. Throws a one-line message for a wrong option.
std::optional<Options> ParseOptions(int count, char** arguments);

} // namespace QZGames
