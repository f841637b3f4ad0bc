#pragma once

#include "engine/core/Services.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace Engine
{

/// The module's settings: content/common/settings.conf, with the host's overrides. Reached with `Use<Settings>()`.
/// A name that the file lacks, or a value of the wrong kind, throws.
class Settings
{
public:
    void Load(const std::filesystem::path& file, const std::map<std::string, std::string>& overrides);
    void Set(std::string_view name, std::string value);

    const std::string& Text(std::string_view name) const;
    int64_t Integer(std::string_view name) const;
    double Number(std::string_view name) const;
    /// "true" or "false".
    bool Flag(std::string_view name) const;

private:
    /// Replaces each "${Name}" by that setting.
    std::string Expand(std::string_view value) const;

    std::map<std::string, std::string, std::less<>> _values;
};

} // namespace Engine
