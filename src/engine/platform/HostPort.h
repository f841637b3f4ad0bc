#pragma once

#include <string>

namespace Engine
{

/// The way out to the app that embeds the module: C callbacks, or Java. Called on the main thread.
/// This base is the port of a run without a host: nobody listens.
class HostPort
{
public:
    virtual ~HostPort() = default;

    virtual void SendMessage(const std::string& /*text*/) {}
    virtual void SceneLoaded(const std::string& /*name*/, int /*buildIndex*/, bool /*isLoaded*/, bool /*isValid*/) {}

    // Commands for the host's window.
    virtual void ShowMainWindow() {}
    virtual void Unload() {}
    virtual void Quit() {}
};

} // namespace Engine
