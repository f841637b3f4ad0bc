#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Ludo
{

/// The bubble which says that the server is playing for the local player.
class TipAutoComponent : public Engine::Component
{
public:
    void ShowTipAuto();
    void HideTipAuto();

protected:
    void OnCreate() override;

private:
    Engine::Ref<Engine::Object> _tipArrow;
    Engine::Sequence _arrowQuence;
};

} // namespace Ludo
