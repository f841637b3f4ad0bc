#pragma once

#include "engine/scene/Runtime.h"

#include <qzgames.h>

namespace Engine
{
class SdlWindow;
}

namespace Module
{

/// One life of the module: the engine, with every layer registered, joined to the host's window and callbacks.
class Instance
{
public:
    /// Ends with the boot scene loaded. Throws when the module cannot start.
    explicit Instance(const QzConfig& config);
    ~Instance();

    Engine::Runtime& GetRuntime() { return _runtime; }

    /// False once the module has quit.
    bool Frame(double seconds);
    void Quit();
    void SaveScreenshot(const std::filesystem::path& file);

private:
    /// Sends the log to the host for as long as it exists.
    class LogRoute
    {
    public:
        explicit LogRoute(const QzCallbacks& callbacks);
        ~LogRoute();
    };

    /// Refuses a second instance before it can disturb the first.
    class OnlyOne
    {
    public:
        OnlyOne();
        ~OnlyOne();
    };

    OnlyOne _onlyOne;
    LogRoute _logRoute;
    /// Null without a surface.
    std::unique_ptr<Engine::SdlWindow> _window;
    Engine::Runtime _runtime;
    bool _ownsWindow;
    bool _hasQuit = false;
};

} // namespace Module
