/*
 * Runs the moving parts of a seat panel: the pulse of the head, the two countdown rings, the
 * bouncing arrow and the speaking ring. Each countdown ring is an image whose fill drops from 1 to
 * 0, and starting or stopping one first kills its earlier tween. The ticking sound goes with the
 * head ring alone and has to be stopped whenever that ring ends, is replaced or is destroyed.
 */
#include "ludo/game/seats/GamePlayerItemAnimationComponent.h"

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "frame/QZEntry.h"
#include "frame/audio/AudioMgr.h"
#include "ludo/game/GameController.h"
#include "ludo/game/effects/Bounce.h"
#include "ludo/game/support/CAudio.h"

namespace Ludo
{

using Engine::Ease;
using Engine::Tween;
using Engine::Vec2;
using QZFrame::QZEntry;

namespace
{

constexpr float ShortestTickingRing = 5; ///< seconds

void EmptyRing(Engine::Image& ring)
{
    // The tween goes first, or its next update would overwrite the fill.
    Tween::KillAll(ring);
    ring.SetFillAmount(0);
}

Tween RunDown(Engine::Image& ring, float seconds)
{
    Tween::KillAll(ring);
    ring.SetFillAmount(1);
    return TweenFill(ring, 0, seconds).Eased(Ease::Linear);
}

void StopTicking()
{
    // OnDestroy also comes through here, so the audio manager may be null.
    if (QZEntry::Audio)
        QZEntry::Audio->StopSound(CAudio::TimeDown);
}

} // namespace

void GamePlayerItemAnimationComponent::OnCreate()
{
    const Engine::Object& widget = GetObject().At("Widget");
    _head = widget.At("Head");
    _arrow = widget.At("Arrow");
    _rerollTimeBar = widget.At<Engine::Image>("Reroll/RerollTimeBar");
    _timeBar = widget.At<Engine::Image>("Head/TimeBar");
    _speakAnim = widget.At("Head/SpeakAnim").Add<QZFrame::SpeakingRing>(Engine::Ease::Linear);

    _arrow->SetActive(false);
    EmptyRing(*_rerollTimeBar);
    EmptyRing(*_timeBar);
}

void GamePlayerItemAnimationComponent::OnDestroy()
{
    StopTicking();
}

void GamePlayerItemAnimationComponent::TipHeadScale()
{
    // The zero-length first step sets the scale back to 1, so a pulse does not begin from a
    // leftover size. The rest takes 0.35 + 0.2 + 0.25 = 0.8 seconds.
    Engine::Sequence(*this)
        .Append(Tween::Scale(*_head, Vec2(1), 0))
        .Append(Tween::Scale(*_head, Vec2(1.2f), 0.35f))
        .Append(Tween::Scale(*_head, Vec2(0.8f), 0.2f))
        .Append(Tween::Scale(*_head, Vec2(1), 0.25f));
}

void GamePlayerItemAnimationComponent::TipHeadAmountMovie(float time)
{
    // An earlier ring may be ticking, and will now never complete.
    StopTicking();
    RunDown(*_timeBar, time)
        .OnUpdate([this, time] {
            // A 10-second ring starts ticking with 5 seconds left, while a 4-second ring stays
            // silent.
            if (time >= ShortestTickingRing && _timeBar->FillAmount() <= 0.5f)
                QZEntry::Audio->PlaySound(CAudio::TimeDown, true);
        })
        .OnComplete(StopTicking);
}

void GamePlayerItemAnimationComponent::StopTipHeadAmountMovie()
{
    StopTicking();
    EmptyRing(*_timeBar);
}

void GamePlayerItemAnimationComponent::TipRerollAmountMovie(float time)
{
    RunDown(*_rerollTimeBar, time);
}

void GamePlayerItemAnimationComponent::StopTipRerollAmountMovie()
{
    EmptyRing(*_rerollTimeBar);
}

void GamePlayerItemAnimationComponent::TipRollArrow()
{
    const GameInfo& game = GameController::gameInfo;
    const auto playerInfo = game.GetPlayerInfoByPos(Pos);
    // Other players' panels call this too, and leave here without an arrow.
    if (!playerInfo || !game.IsSelf(playerInfo->playerId))
        return;

    _arrow->SetActive(true);
    // StopTipRollArrow only pauses the bounce, so a living one is resumed and a second is not
    // stacked on the same arrow.
    if (_arrowQuence.IsAlive())
        _arrowQuence.Resume();
    else
        _arrowQuence = Bounce(*_arrow, {14, 50}, 15);
}

void GamePlayerItemAnimationComponent::StopTipRollArrow()
{
    _arrowQuence.Pause();
    _arrow->SetActive(false);
}

} // namespace Ludo
