/*
 * Keeps small values in one JSON object on disk. Nothing is cached: a getter parses the file anew,
 * and a setter reads the store, changes one key and writes it all back.
 */
#include "engine/platform/Preferences.h"

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Engine::Preferences
{
namespace
{

std::filesystem::path StoreFile()
{
    return Use<Platform>().DataFolder / FileName;
}

nlohmann::json ReadStore()
{
    // With exceptions off, a missing or broken file parses to a discarded value, which is no
    // object and so becomes an empty one.
    const auto store = nlohmann::json::parse(std::ifstream(StoreFile()), nullptr, false);
    return store.is_object() ? store : nlohmann::json::object();
}

void Set(const std::string& key, const nlohmann::json& value)
{
    Guard([&] {
        nlohmann::json store = ReadStore();
        store[key] = value;
        WriteFile(StoreFile(), store.dump(2));
    });
}

} // namespace

int GetInt(const std::string& key, int fallback)
{
    // A missing key yields null in this temporary store, which fails the type test and gives the
    // fallback.
    const nlohmann::json value = ReadStore()[key];
    return value.is_number_integer() ? value.get<int>() : fallback;
}

void SetInt(const std::string& key, int value)
{
    Set(key, value);
}

std::string GetString(const std::string& key, const std::string& fallback)
{
    const nlohmann::json value = ReadStore()[key];
    return value.is_string() ? value.get<std::string>() : fallback;
}

void SetString(const std::string& key, const std::string& value)
{
    Set(key, value);
}

} // namespace Engine::Preferences
