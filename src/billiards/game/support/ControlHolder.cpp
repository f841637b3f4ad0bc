/*
 * Runs Init and Reset over the registered components in the order of their registration, and adds
 * one to the controller's count for each.
 */
#include "billiards/game/support/ControlHolder.h"

#include "billiards/game/GameController.h"

namespace Billiards
{
void ControlHolder::InitControl()
{
    for (const auto& control : _controls)
        control->Init();
}

void ControlHolder::ResetControl()
{
    for (const auto& control : _controls)
        control->Reset();
}

void ControlHolder::Register(BaseGameComponent& control)
{
    _controls.emplace_back(control);
    ++GameController::Instance().ControlCount;
}
} // namespace Billiards
