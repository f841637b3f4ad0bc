/*
 * Moves the group's alpha a little each frame, up while aiming is allowed and down while it is
 * not.
 */
#include "billiards/game/hud/DimUnlessAiming.h"

#include "billiards/game/GameController.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/ui/Group.h"

#include <algorithm>

namespace Billiards
{
void DimUnlessAiming::OnUpdate()
{
    constexpr float dimmed = 0.35f;
    constexpr float alphaPerSecond = 4;
    const float step = (GameController::Instance().CanAim() ? 1 : -1) * alphaPerSecond * Engine::Time::Delta();
    auto& group = GetObject().Require<Engine::Group>();
    // At 4 per second, the way from 1 down to the floor of 0.35 takes about 0.16 seconds.
    group.SetAlpha(std::max(dimmed, group.Alpha() + step));
}
} // namespace Billiards
