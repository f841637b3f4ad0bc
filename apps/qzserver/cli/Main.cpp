/*
 * Turns the command line and environment into server options, then runs the server in one loop on
 * the main thread until SIGINT or SIGTERM. main sets the defaults before parsing, so that given
 * options replace them, and Run prints the entry URL before it starts polling. A standard
 * exception on the way ends the program with a line on stderr and exit code 1.
 */
#include "qzserver/Server.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>
#include <random>
#include <thread>

namespace
{

constexpr uint16_t UsualPort = 3710;
// Slept only after a poll that did nothing, so an idle server does not spin and a busy one is not
// slowed.
constexpr std::chrono::milliseconds IdlePause{4};

// Set inside a signal handler, where little more than a volatile sig_atomic_t may portably be
// written.
volatile std::sig_atomic_t stopRequested = 0;

// Binds the options to the fields by reference, so the object must outlive the parse.
// capture_default_str takes the field's value at this moment, which is why main sets the port
// beforehand.
void AddOptions(CLI::App& app, QZServer::Options& options)
{
    app.add_option("--port", options.port, "Port of the Entry service; 0 takes a free one")->capture_default_str();
    app.add_option("--game-port", options.gamePort, "Port of the game server; by default a free one");
    app.add_option("--bind", options.address, "Address to listen on")->capture_default_str();
    app.add_option("--public-host", options.publicHost, "How clients reach this machine, if not by the bound address");
    app.add_option("--seed", options.seed, "Makes dice and bots repeat");
    app.add_option("--room-bots", options.roomBots, "Most bots in a room without a host")->capture_default_str();
    app.add_option("--bundles", options.bundleFolder, "Folder of the asset bundles")->check(CLI::ExistingDirectory);

    // The environment variable counts only if the option is not on the command line.
    app.add_option("--pass-phrase", options.passPhrase, "The module's EntryPassPhrase")->envname("QZ_PASS_PHRASE");
    app.add_option("--host-key", options.hostKey, "The key that signs hosted users' tokens")->envname("QZ_HOST_KEY");
    app.add_option("--debug-account", options.debugAccount, "Account of the quick login; empty for none");
    app.add_option("--debug-password", options.debugPassword, "Its password")->envname("QZ_DEBUG_PASSWORD");

    app.add_option("--ludo-start", options.ludo.startSteps, "Steps that the four pieces begin on: -1 base, 56 home")
        ->delimiter(',')
        ->check(CLI::Range(-1, 56));
    app.add_option("--ludo-dice", options.ludo.dice, "The first rolls of each match")
        ->delimiter(',')
        ->check(CLI::Range(1, 6));
}

void Run(QZServer::Options options)
{
    // Installed before the server is built, so a signal during start-up still leads to an orderly
    // end.
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { stopRequested = 1; });

    QZServer::Server server(std::move(options));
    std::cout << server.EntryUrl() << std::endl;
    while (!stopRequested)
        if (!server.Poll())
            std::this_thread::sleep_for(IdlePause);
}

} // namespace

int main(int argc, char** argv)
{
    QZServer::Options options;
    options.port = UsualPort;
    options.seed = std::random_device()();
    options.log = [](const std::string& line) { std::cerr << line << '\n'; };

    CLI::App app("The development server of QZ Games. Prints its Entry URL and serves until it is interrupted.");
    AddOptions(app, options);
    try
    {
        app.parse(argc, argv);
        // A wildcard address can be listened on but gives clients nothing to connect to.
        if ((options.address == "0.0.0.0" || options.address == "::") && options.publicHost.empty())
            throw std::runtime_error("--bind " + options.address + " needs --public-host");
        Run(std::move(options));
        return 0;
    }
    catch (const CLI::Success& help)
    {
        // A request for help arrives as an exception too. Its handler must stay ahead of the one
        // for std::exception, its base, or help would be reported as an error.
        return app.exit(help);
    }
    catch (const std::exception& error)
    {
        std::cerr << "qzserver: " << error.what() << '\n';
        return 1;
    }
}
