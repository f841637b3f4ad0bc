/*
 * Reads the command line and has `QZPack::WriteStore` bring the store up to date, by default for
 * billiards and ludo at version 1. A failure in either step ends in one line on the error stream
 * and exit code 1.
 */
#include "qzpack/Store.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv)
{
    std::filesystem::path content;
    std::filesystem::path output;
    std::vector<std::string> games{"billiards", "ludo"};
    int version = 1;

    CLI::App app("Packs built content into the bundles that the module downloads.");
    app.add_option("content", content, "The built content")->required()->check(CLI::ExistingDirectory);
    app.add_option("output", output, "The store, which gets a folder for each language")->required();
    app.add_option("--games", games, "The games of this store")->delimiter(',')->capture_default_str();
    app.add_option("--version", version, "The number in the version files")->capture_default_str();
    try
    {
        app.parse(argc, argv);
        QZPack::WriteStore(content, output, games, version);
        return 0;
    }
    catch (const CLI::Success& help)
    {
        // CLI11 also throws when help is asked for. That type derives from `std::exception`, so
        // the general handler below would report it as a failure if it stood first.
        return app.exit(help);
    }
    catch (const std::exception& error)
    {
        std::cerr << "qzpack: " << error.what() << '\n';
        return 1;
    }
}
