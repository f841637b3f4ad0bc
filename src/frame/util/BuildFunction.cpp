/*
 * Converts bundle versions between dotted text and a single number, picks the project's name out
 * of the command line, and empties or copies folders.
 */
#include "frame/util/BuildFunction.h"

#include "engine/core/Parse.h"

#include <fmt/core.h>

#include <algorithm>

namespace BuildFunction
{

namespace fs = std::filesystem;

int64_t ParseAbVersionCode(std::string_view abVersion)
{
    // Unsigned, since a version of many parts can overflow, and only unsigned arithmetic wraps in
    // a defined way.
    uint64_t code = 0;
    // The `<=` lets an empty last part count too: "1.2." gives 10200, and empty text gives 0.
    for (size_t begin = 0; begin <= abVersion.size();)
    {
        const size_t end = std::min(abVersion.find('.', begin), abVersion.size());
        code = code * 100 + Engine::ParseNumber<int32_t>(abVersion.substr(begin, end - begin)).value_or(0);
        begin = end + 1;
    }
    return static_cast<int64_t>(code);
}

std::string ParseAbVersionString(int64_t abCode)
{
    return fmt::format("{}.{}.{}.{}", abCode / 1000000 % 100, abCode / 10000 % 100, abCode / 100 % 100, abCode % 100);
}

std::string projectName(std::span<const std::string> arguments)
{
    const auto found =
        std::ranges::find_if(arguments, [](const std::string& each) { return each.starts_with("project"); });
    // Only the first argument that starts with "project" counts; if it has no hyphen, later ones
    // are not tried.
    if (found == arguments.end() || found->find('-') == std::string::npos)
        return "test";

    // The name ends at the next hyphen: "project-ludo-debug" gives "ludo".
    const std::string rest = found->substr(found->find('-') + 1);
    return rest.substr(0, rest.find('-'));
}

void DeleteFolder(const fs::path& dir)
{
    for (const fs::directory_entry& entry : fs::directory_iterator(dir))
        fs::remove_all(entry.path());
}

void CopyDirectory(const fs::path& source, const fs::path& destination)
{
    fs::create_directories(destination);
    fs::copy(source, destination, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

} // namespace BuildFunction
