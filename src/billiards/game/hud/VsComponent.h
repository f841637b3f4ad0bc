#pragma once

#include "billiards/game/support/BaseGameComponent.h"
#include "engine/tween/Tween.h"

namespace Billiards
{
/// The intro that presents the two players. A side without a player keeps the template's look.
class VsComponent : public BaseGameComponent
{
public:
    /// Ends by raising `EnumEventUI::VsAnimFinish`.
    void Show();

private:
    void OnCreate() override;
    void VsAnimFinish();

    Engine::Tween _finish;
};
} // namespace Billiards
