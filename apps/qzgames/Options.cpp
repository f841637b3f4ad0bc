/*
 * Builds the options in three stages: defaults from the environment, then the command line over
 * them, then a seat list completed to fit the chosen game. The parser writes straight into the
 * options through references. A wrong value in any stage is thrown as an exception, while a call
 * for help prints it and yields no options.
 */
#include "qzgames/Options.h"

#include <CLI/CLI.hpp>

namespace QZGames
{
namespace
{

// An empty XDG_DATA_HOME counts as unset. Without HOME either, the folder is relative to the
// working directory.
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
    // Catches anything after the second number: "750x1334" fills two fields and passes,
    // "750x1334p" fills three and "750" one, and both are refused. The width of five digits keeps
    // the numbers within an int, and a sixth digit lands here as well.
    char rest = 0;
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &options.width, &options.height, &rest) != 2 ||
        std::min(options.width, options.height) < smallest || std::max(options.width, options.height) > largest)
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, each from 100 to 8192, such as 750x1334");
}

const std::vector<std::string> Languages{"ar", "zh_CN", "zh_TW", "en", "id", "ko", "ms", "th", "vi"};

std::string SystemLanguage()
{
    std::string locale;
    // The first variable that is set and not empty wins, so LC_ALL comes before LANG.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && locale.empty())
            locale = value;

    // Chinese is settled by region before the suffix is cut off: zh_HK.UTF-8 gives zh_TW, and
    // zh_SG gives zh_CN.
    if (locale.starts_with("zh"))
        return locale.starts_with("zh_TW") || locale.starts_with("zh_HK") ? "zh_TW" : "zh_CN";
    // For example, ko_KR.UTF-8 becomes ko. Whatever is not in the list, such as C, pt or nothing
    // at all, becomes en.
    const std::string language = locale.substr(0, locale.find_first_of("_.@"));
    return std::ranges::count(Languages, language) ? language : "en";
}

/// Without `--seats` the user sits first, with bots on all the other seats.
void CompleteSeats(Options& options)
{
    const size_t count = options.Game() == "ludo" ? 4 : 2;
    std::vector<uint32_t>& seats = options.seats;
    if (seats.empty())
    {
        seats.push_back(options.user);
        // The user's own number is skipped, in case it lies among those of the bots.
        for (uint32_t bot = QZServer::FirstBotId; seats.size() < count; ++bot)
            if (bot != options.user)
                seats.push_back(bot);
    }
    if (seats.size() > count)
        throw CLI::ValidationError("--seats", options.Game() + " has only " + std::to_string(count) + " seats");
    // Zero may repeat, since it marks an empty seat; any other id may appear once.
    for (const uint32_t userId : seats)
        if (userId != 0 && std::ranges::count(seats, userId) > 1)
            throw CLI::ValidationError("--seats", "user " + std::to_string(userId) + " cannot sit on two seats");
    // A short list is filled up with empty seats: 5,7 becomes 5,7,0,0 for Ludo. From here on the
    // list has exactly one entry for each seat.
    seats.resize(count);
}

void AddRoomOptions(CLI::App& parser, Options& options)
{
    // A validator returns the complaint, so an empty text means that the value is accepted.
    const CLI::Validator isWebAddress(
        [](const std::string& url) {
            return url.starts_with("http://") || url.starts_with("https://") ? "" : "expected an http or https URL";
        },
        "");
    auto* entry = parser.add_option("--entry", options.entry, "Use this Entry service, and start no server")
                      ->type_name("URL")
                      ->check(isWebAddress);
    // Zero is ruled out because it stands for an empty seat.
    parser.add_option("--user", options.user, "Who plays")->check(CLI::Range(1, INT32_MAX))->capture_default_str();
    parser.add_option("--room", options.room, "The room to play in")
        ->check(CLI::Range(1, INT32_MAX))
        ->capture_default_str();
    // Each --seats takes a single argument, split at the commas. Otherwise the list would go on to
    // swallow a following word, such as the name of the game.
    parser.add_option("--seats", options.seats, "Who sits on each seat; 0 is empty, and a user without a seat watches")
        ->type_name("ID,ID,...")
        ->delimiter(',')
        ->allow_extra_args(false);
    parser.add_option("--app", options.app, "The brand")
        ->check(CLI::IsMember({"qazzo", "jovalo"}))
        ->capture_default_str();
    parser.add_option("--lang", options.language, "The language")
        ->check(CLI::IsMember(Languages))
        ->capture_default_str();
    parser.add_option("--env", options.env, "The host's environment; 1 and 2 offer the log viewer")
        ->capture_default_str();
    parser.add_option("--assets", options.assets, "Where the art comes from")
        ->check(CLI::IsMember({"builtin", "bundles"}))
        ->capture_default_str();
    // The Ludo options configure the server in this process, which --entry does not start, so the
    // two cannot be combined.
    parser
        .add_option("--ludo-start", options.ludo.startSteps, "Where a player's four pieces begin, from -1 (base) to 56")
        ->type_name("A,B,C,D")
        ->delimiter(',')
        ->check(CLI::Range(-1, 56))
        ->excludes(entry);
    parser.add_option("--ludo-dice", options.ludo.dice, "The first rolls of each match")
        ->type_name("N,N,...")
        ->delimiter(',')
        ->allow_extra_args(false)
        ->check(CLI::Range(1, 6))
        ->excludes(entry);
}

} // namespace

std::optional<Options> ParseOptions(int count, char** arguments)
{
    Options options;
    options.dataFolder = DefaultDataFolder();
    // This has to precede the declaration of --lang, which captures the current value as the
    // default shown in the help.
    options.language = SystemLanguage();

    CLI::App parser("Plays Ludo or Billiards on the desktop, standing in for the voice-chat app.", "qzgames");
    parser.add_option("game", options.game, "The game to play")->check(CLI::IsMember({"ludo", "billiards"}));
    parser.add_option("--host", options.host, "Who answers the module's host messages")
        ->check(CLI::IsMember({"standin", "simulator", "none", "control"}))
        ->capture_default_str();
    parser.add_option("--scene", options.scene, "Show this scene (a name or an .xml file) instead of playing");
    parser.add_option("--panel", options.panel, "Open this panel, such as Ludo::UIRank, once the game is up");
    AddRoomOptions(parser, options);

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
        // Help is no failure: it is printed here, and the caller sees an empty result. Other parse
        // errors pass through to the caller.
        parser.exit(help);
        return std::nullopt;
    }
    // The number of seats depends on the game, so this has to wait until everything is parsed.
    CompleteSeats(options);
    return options;
}

} // namespace QZGames
