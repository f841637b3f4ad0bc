#include "qzgames/Options.h"

#include <CLI/CLI.hpp>

namespace QZGames
{
namespace
{

std::filesystem::path DefaultDataFolder()
{
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::filesystem::path(data) / "qzgames";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/qzgames";
}

void ParseSize(const std::string& text, Options& options)
{
    constexpr int smallest = 100;
    constexpr int largest = 8192;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &options.width, &options.height, &rest) != 2 ||
        std::min(options.width, options.height) < smallest || std::max(options.width, options.height) > largest)
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, each from 100 to 8192, such as 750x1334");
}

} // namespace

std::optional<Options> ParseOptions(int count, char** arguments)
{
    Options options;
    options.dataFolder = DefaultDataFolder();

    CLI::App parser("Plays Ludo or Billiards on the desktop, standing in for the voice-chat app.", "qzgames");
    parser.add_option("game", options.game, "The game to play")->check(CLI::IsMember({"ludo", "billiards"}));
    parser.add_option("--host", options.host, "Who answers the module's host messages")
        ->check(CLI::IsMember({"standin", "simulator", "none", "control"}))
        ->capture_default_str();
    parser.add_option("--scene", options.scene, "Show this scene (a name or an .xml file) instead of playing");

    parser.add_option("--data-dir", options.dataFolder, "The module's private storage")->type_name("DIR");
    parser.add_option("--content", options.contentFolder, "Other built content")->check(CLI::ExistingDirectory);
    parser.add_option("--set", options.settings, "Override a setting of settings.conf")
        ->type_name("NAME=VALUE")
        ->allow_extra_args(false);
    parser
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { ParseSize(text, options); }, "Screen pixels")
        ->type_name("WxH");
    parser.add_option("--seed", options.seed, "Repeat the same dice and racks");
    parser.add_flag("--headless", options.headless, "No window and no sound device");
    parser.add_flag("--control", options.control, "Obey JSON requests on standard input");

    try
    {
        parser.parse(count, arguments);
    }
    catch (const CLI::CallForHelp& help)
    {
        parser.exit(help);
        return std::nullopt;
    }
    return options;
}

} // namespace QZGames
