/*
 * Passes the engine's messages to the host through its C callbacks, each called with the host's
 * own user pointer first.
 */
#pragma once

#include "engine/platform/HostPort.h"

#include <qzgames.h>

namespace Module
{

/// The host port of a host that gave C callbacks.
class CallbackPort final : public Engine::HostPort
{
public:
    explicit CallbackPort(const QzCallbacks& callbacks) : _callbacks(callbacks) {}

    // The text belongs to the caller's string, so a host that needs it after the callback has to
    // copy it.
    void SendMessage(const std::string& text) override { Call(_callbacks.message, text.c_str()); }
    void SceneLoaded(const std::string& name, int buildIndex, bool isLoaded, bool isValid) override
    {
        Call(_callbacks.scene_loaded, name.c_str(), buildIndex, isLoaded, isValid);
    }
    void ShowMainWindow() override { Call(_callbacks.window_command, "showMainActivity"); }
    void Unload() override { Call(_callbacks.window_command, "unloadPlayer"); }
    void Quit() override { Call(_callbacks.window_command, "quitPlayer"); }

private:
    template <class Function, class... Arguments>
    void Call(Function* callback, Arguments... arguments)
    {
        // A host may leave a callback null; that message is then dropped.
        if (callback)
            callback(_callbacks.user, arguments...);
    }

    // A copy, so the host's struct need not outlive the constructor, but what user points to must
    // stay valid.
    QzCallbacks _callbacks;
};

} // namespace Module
