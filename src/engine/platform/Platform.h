#pragma once

#include "engine/core/Math.h"
#include "engine/core/Services.h"
#include "engine/core/Signal.h"
#include "engine/platform/HostPort.h"

#include <filesystem>

namespace Engine
{

enum class Reachability
{
    None,
    Carrier,
    Local
};

/// What the device and the host tell the module, and what it asks of them. Reached with `Use<Platform>()`.
struct Platform
{
    /// The servers know the module under this platform, wherever it runs.
    static constexpr const char* Name = "Android";
    static constexpr const char* ProductName = "QZGames";

    /// Built in and read-only.
    std::filesystem::path ContentFolder;
    /// Private and persistent. It may not exist yet.
    std::filesystem::path DataFolder;
    /// Pixels.
    Vec2 ScreenSize{750, 1334};
    Reachability Network = Reachability::Local;
    /// Whether the app has the focus now. The runtime sets it and tells the components of each change.
    bool HasFocus = true;
    std::shared_ptr<HostPort> Host = std::make_shared<HostPort>();

    // Wishes, for whoever owns the window.
    int VerticalSync = 1;
    int TargetFrameRate = 60;
    bool KeepScreenAwake = false;

    Signal<> Resized;
    Signal<> LowMemory;
};

} // namespace Engine
