/*
 * Shows a looping ripple that is built on first use, then paused and resumed instead of being
 * built again.
 */
#include "ludo/game/pieces/ChessFlickerComponent.h"

#include "engine/scene/Object.h"
#include "engine/ui/Group.h"
#include "engine/ui/UiTweens.h"

namespace Ludo
{

using Engine::Ease;
using Engine::Tween;
using Engine::Vec2;

void ChessFlickerComponent::OnCreate()
{
    _flickerImage = GetObject().At("FlickerImage");
    _flickerAlpha = _flickerImage->Require<Engine::Group>();
    _flickerImage->SetActive(false);
}

void ChessFlickerComponent::PlayFlicker()
{
    _flickerImage->SetActive(true);
    // A ripple that was stopped carries on from where it paused.
    if (_animQuence.IsAlive())
    {
        _animQuence.Resume();
        return;
    }

    _animQuence = Engine::Sequence(*this);
    // The two instant steps reset each loop, which ends at scale 1.2 and alpha 0. Without them the
    // second loop would start large and invisible.
    _animQuence.Append(Tween::Scale(*_flickerImage, Vec2(0.5f), 0))
        .Join(TweenAlpha(*_flickerAlpha, 1, 0))
        .Append(Tween::Scale(*_flickerImage, Vec2(0.85f), 0.5f).Eased(Ease::Linear))
        .Append(Tween::Scale(*_flickerImage, Vec2(1.2f), 0.5f).Eased(Ease::Linear))
        .Join(TweenAlpha(*_flickerAlpha, 0, 0.5f).Eased(Ease::Linear))
        .Loop();
}

void ChessFlickerComponent::StopFlicker()
{
    // This may run before the first PlayFlicker, when no sequence has been built.
    _animQuence.Pause();
    _flickerImage->SetActive(false);
}

} // namespace Ludo
