#pragma once

#include <string>

/// Small values that are kept between runs, in the private folder. A damaged store reads as empty; a failed write
/// is logged.
namespace Engine::Preferences
{

inline constexpr const char* FileName = "preferences.json";

int GetInt(const std::string& key, int fallback);
void SetInt(const std::string& key, int value);
std::string GetString(const std::string& key, const std::string& fallback = "");
void SetString(const std::string& key, const std::string& value);

} // namespace Engine::Preferences
