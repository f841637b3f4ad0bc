/*
 * Shows the capture count of the turn on a banner that fades in, waits and fades out. A flag set
 * by the sequence's own callbacks keeps a second call from starting another sequence over it.
 */
#include "ludo/game/effects/TickBackComboComponent.h"

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "ludo/game/GameController.h"
#include "ludo/game/support/Art.h"
#include "ludo/game/support/CTexture.h"

namespace Ludo
{

using Engine::Tween;

void TickBackComboComponent::OnCreate()
{
    _comboNum = GetObject().At<Engine::Image>("ComboNum");
    _comboGroup = GetObject().Require<Engine::Group>();
}

void TickBackComboComponent::Show()
{
    if (isPlaying)
        return;

    ShowSprite(*_comboNum, CTexture::TickComboNum + std::to_string(GameController::gameInfo.tickCountInTurn));
    // Each Join runs beside the Append before it, so the whole takes 0.5 + 1 + 0.5 = 2 seconds.
    Engine::Sequence(*this)
        .Append(Tween::MoveLocalY(GetObject(), -88, 0.5f))
        .Join(TweenAlpha(*_comboGroup, 1, 0.5f))
        .AppendInterval(1)
        .Append(Tween::MoveLocalY(GetObject(), 100, 0.5f))
        .Join(TweenAlpha(*_comboGroup, 0, 0.5f))
        .OnStart([this] { isPlaying = true; })
        .OnComplete([this] { isPlaying = false; });
}

} // namespace Ludo
