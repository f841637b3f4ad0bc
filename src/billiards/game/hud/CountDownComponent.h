#pragma once

#include "billiards/game/model/GameEnums.h"
#include "billiards/game/support/BaseGameComponent.h"

namespace Engine
{
class Text;
}

namespace Billiards
{
/// The turn's clock. It raises `EnumEventUI::PlayerCountDownComplete`, always with `Pos1`, when it runs out.
class CountDownComponent : public BaseGameComponent
{
public:
    /// Replaces a running countdown. `time` is seconds of game time.
    void StartCountDown(EnumPosType type, float time);
    void StopCountDown();
    bool IsCounting() const;
    /// Seconds; 0 when no countdown runs.
    float GetRemainTime() const;

private:
    void OnCreate() override;
    void OnDisable() override { StopCountDown(); }
    void ShowSeconds(float seconds);

    Engine::Ref<Engine::Text> _labCountDown;
};
} // namespace Billiards
