/*
 * Turns a drag along the bar into a shot power from 0 to 1, shown by the fill, the stick and the
 * grip. The start position also marks a drag as accepted: it is set only if aiming was allowed at
 * the beginning, and without it the later handlers send nothing.
 */
#include "billiards/game/hud/PowerComponent.h"

#include "billiards/game/BilliardsEvents.h"
#include "billiards/game/GameController.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "frame/event/EventMgr.h"

#include <algorithm>

namespace Billiards
{
using QZFrame::EventMgr;

void PowerComponent::OnCreate()
{
    _powerValue = GetObject().At<Engine::Image>("PowerValue");
    _stick = GetObject().At("Slot/Stick");
    _grip = GetObject().At("Grip");
}

void PowerComponent::Reset()
{
    _dragStartPos.reset();
    ShowPower(0);
}

void PowerComponent::ShowPower(float power)
{
    _powerValue->SetFillAmount(power);
    // The edge of the fill, measured from the bar's centre: with a height of 200, power 0 gives
    // 100, 0.25 gives 50 and 1 gives -100.
    const Engine::Vec2 edge(0, (0.5f - power) * _powerValue->GetObject().Size().y);
    _stick->SetLocalPosition(edge);
    _grip->SetLocalPosition(edge);
}

void PowerComponent::OnBeginDrag(const Engine::PointerEvent& event)
{
    if (!GameController::Instance().CanAim())
        return;
    _dragStartPos = event.position;
    EventMgr::Emit(EnumEventUI::PowerValueChangeStart);
}

void PowerComponent::OnDrag(const Engine::PointerEvent& event)
{
    if (!_dragStartPos || !GameController::Instance().CanAim())
        return;
    // A pull of the bar's whole height is full power: with a height of 200, going from y 500 to
    // 450 gives 0.25. Moving the other way is negative and clamps to 0.
    const float pulled = (_dragStartPos->y - event.position.y) / _powerValue->GetObject().Size().y;
    const float power = std::clamp(pulled, 0.0f, 1.0f);
    ShowPower(power);
    EventMgr::Emit(EnumEventUI::PowerValueChange, power);
}

void PowerComponent::OnEndDrag(const Engine::PointerEvent& event)
{
    // A touch that the system takes away is no shot.
    if (_dragStartPos && GameController::Instance().CanAim())
        EventMgr::Emit(EnumEventUI::PowerValueChangeEnd, event.cancelled ? 0 : _powerValue->FillAmount());
    // Must follow the event, whose power is read from the fill that this empties. It also runs
    // when nothing was sent.
    Reset();
}
} // namespace Billiards
