#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

/// Helpers for build tools.
namespace BuildFunction
{

/// Two decimal digits for each part: "1.2.3.4" gives 1020304. A part that is no number counts 0.
int64_t ParseAbVersionCode(std::string_view abVersion);
/// Always four parts.
std::string ParseAbVersionString(int64_t abCode);

/// The NAME of the first command-line argument of the form "project-NAME", or else "test".
std::string projectName(std::span<const std::string> arguments);

/// Empties the folder, read-only files included; the folder itself stays.
void DeleteFolder(const std::filesystem::path& dir);
void CopyDirectory(const std::filesystem::path& source, const std::filesystem::path& destination);

} // namespace BuildFunction
