#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "room/SpeakingRing.h"

namespace Engine
{
class Image;
} // namespace Engine

namespace Ludo
{

/// Everything that moves on a seat panel. Times are seconds.
class GamePlayerItemAnimationComponent : public Engine::Component
{
public:
    int Pos = 0; ///< the panel's screen position

    /// Pulses the head.
    void TipHeadScale();
    /// Runs down the ring around the head; a long one ticks through its second half.
    void TipHeadAmountMovie(float time);
    void StopTipHeadAmountMovie();
    /// Runs down the ring around the reroll button.
    void TipRerollAmountMovie(float time);
    void StopTipRerollAmountMovie();
    /// Points at the dice, on the local player's panel only.
    void TipRollArrow();
    void StopTipRollArrow();
    void PlaySpeakAnim() { _speakAnim->Play(); }
    void StopSpeakAnim() { _speakAnim->Pause(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Object> _head;
    Engine::Ref<Engine::Object> _arrow;
    Engine::Ref<Engine::Image> _rerollTimeBar;
    Engine::Ref<Engine::Image> _timeBar;
    Engine::Ref<QZFrame::SpeakingRing> _speakAnim;
    Engine::Sequence _arrowQuence;
};

} // namespace Ludo
