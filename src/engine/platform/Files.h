#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

namespace Engine
{

/// Throws when the file cannot be read.
std::string ReadFile(const std::filesystem::path& file);
/// Writes aside and then renames, so that the file is never half written; creates its folder. Throws on failure.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);
/// The same with what `write` puts into the stream. If that throws, the old file stays.
void WriteFile(const std::filesystem::path& file, const std::function<void(std::ostream&)>& write);

} // namespace Engine
