/*
 * Shows and hides a bubble whose arrow bounces; it starts hidden.
 */
#include "ludo/game/seats/TipAutoComponent.h"

#include "engine/scene/Object.h"
#include "ludo/game/effects/Bounce.h"

namespace Ludo
{

void TipAutoComponent::OnCreate()
{
    _tipArrow = GetObject().At("TipArrow");
    GetObject().SetActive(false);
}

void TipAutoComponent::ShowTipAuto()
{
    GetObject().SetActive(true);
    // HideTipAuto only pauses the bounce, so a living sequence is resumed rather than joined by a
    // second one.
    if (_arrowQuence.IsAlive())
        _arrowQuence.Resume();
    else
        _arrowQuence = Bounce(*_tipArrow, {0, 50}, 10);
}

void TipAutoComponent::HideTipAuto()
{
    _arrowQuence.Pause();
    GetObject().SetActive(false);
}

} // namespace Ludo
