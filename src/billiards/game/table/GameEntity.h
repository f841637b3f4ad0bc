#pragma once

#include "billiards/game/support/ControlHolder.h"

namespace Billiards
{
/// The root of the table scene: everything of the match screen that is in the world and not in the HUD.
class GameEntity : public Engine::Component, public ControlHolder
{
public:
    void Init();
    /// Puts the table's components on their objects.
    void InitUI();
    /// Writes the table's geometry into the match data.
    void InitData();
};
} // namespace Billiards
