#pragma once

#include <string_view>

namespace Module
{

/// The scene that waits for the host to name a game.
inline constexpr std::string_view BootScene = "Boot";

/// Lets templates name the components of every layer.
void RegisterComponents();

/// Makes every scene of the built-in content known. The boot scene has build index 0, and the games follow it.
void RegisterScenes();

} // namespace Module
