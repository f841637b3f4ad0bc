#pragma once

#include "engine/scene/Component.h"

namespace Engine
{
class Group;
class Image;
} // namespace Engine

namespace Ludo
{

/// The banner that counts one player's run of captures.
class TickBackComboComponent : public Engine::Component
{
public:
    /// Ignored while the banner is up.
    void Show();

protected:
    void OnCreate() override;

private:
    Engine::Ref<Engine::Image> _comboNum;
    Engine::Ref<Engine::Group> _comboGroup;
    bool isPlaying = false;
};

} // namespace Ludo
