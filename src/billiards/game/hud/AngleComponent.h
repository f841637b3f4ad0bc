#pragma once

#include "billiards/game/support/BaseGameComponent.h"

namespace QZFrame
{
class ScrollView;
}

namespace Billiards
{
/// The wheel for fine aiming: an endless list, each of whose ribs is one step of the cue.
class AngleComponent : public BaseGameComponent
{
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnScrolled(float firstIndex);

    Engine::Ref<QZFrame::ScrollView> _scrollView;
    float _lastIndex = 0;
};
} // namespace Billiards
