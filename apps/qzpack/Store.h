#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace QZPack
{

/// Brings `output`/<language>/ up to date for every language: the games' bundles, data files and version files, and
/// the manifest that they share. A file that is already right is left alone. Throws on failure.
void WriteStore(const std::filesystem::path& content, const std::filesystem::path& output,
                const std::vector<std::string>& games, int version);

} // namespace QZPack
