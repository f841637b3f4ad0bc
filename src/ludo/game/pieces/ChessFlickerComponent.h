#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine
{
class Group;
}

namespace Ludo
{

/// The ripple under a piece that can be chosen.
class ChessFlickerComponent : public Engine::Component
{
public:
    void PlayFlicker();
    void StopFlicker();

protected:
    void OnCreate() override;

private:
    Engine::Ref<Engine::Object> _flickerImage;
    Engine::Ref<Engine::Group> _flickerAlpha;
    Engine::Sequence _animQuence;
};

} // namespace Ludo
