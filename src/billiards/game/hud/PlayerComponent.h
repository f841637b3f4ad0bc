#pragma once

#include "billiards/game/support/BaseGameComponent.h"
#include "engine/task/Task.h"

#include <vector>

namespace Billiards
{
class Player;

/// The two seats of the HUD, one on each child, in seat order.
class PlayerComponent : public BaseGameComponent
{
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { SendPosListToFlutter(); }
    void OnDisable() override;

    void OnTurnChange(int time);
    /// Tells the host where the heads are, once the layout has settled.
    Engine::Task<> SendPosListToFlutter();

    std::vector<Engine::Ref<Player>> _listPlayer;
};
} // namespace Billiards
