#pragma once

#include "assets/update/IUpdater.h"
#include "engine/scene/Component.h"

namespace Engine
{
class Button;
class Slider;
class Text;
} // namespace Engine

namespace QZFrame::AssetBundlesTool
{

/// Mirrors the updater that is there when it starts. The template P_UpdateScreen carries it.
class UpdateScreen : public Engine::Component
{
public:
    /// The updater's "OnStart" is not the engine's, so the listener is an object of its own.
    class View final : public Engine::Owner, public IUpdater
    {
    public:
        void OnStart() override;
        void OnMessage(const std::string& msg) override;
        void OnProgress(float progress) override;
        void OnVersion(const std::string& ver) override;
        void OnClear() override;

        Engine::Ref<Engine::Text> version;
        Engine::Ref<Engine::Slider> progressBar;
        Engine::Ref<Engine::Text> progressText;
        /// Starts the update again after the cache has been cleared.
        Engine::Ref<Engine::Button> buttonStart;
    };

    View view;

protected:
    void OnCreate() override;
    void OnStart() override;
};

} // namespace QZFrame::AssetBundlesTool
