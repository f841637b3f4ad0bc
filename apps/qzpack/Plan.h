#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace QZPack
{

struct PlannedBundle
{
    /// The folder of its assets' paths.
    std::string dir;
    /// File names and contents.
    std::map<std::string, std::string> files;
    /// The other bundles that its templates need, directly or not.
    std::set<std::string> dependencies;
};

/// By bundle name.
using Plan = std::map<std::string, PlannedBundle>;

/// One bundle for each folder of built content that the game draws on, and one for its path table. Throws on failure.
Plan PlanGame(const std::filesystem::path& content, const std::string& game);

} // namespace QZPack
