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
}

void PowerComponent::Reset()
{
    _dragStartPos.reset();
    _powerValue->SetFillAmount(0);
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
    const float pulled = (_dragStartPos->y - event.position.y) / _powerValue->GetObject().Size().y;
    const float power = std::clamp(pulled, 0.0f, 1.0f);
    _powerValue->SetFillAmount(power);
    EventMgr::Emit(EnumEventUI::PowerValueChange, power);
}

void PowerComponent::OnEndDrag(const Engine::PointerEvent& event)
{
    // A touch that the system takes away is no shot.
    if (_dragStartPos && GameController::Instance().CanAim())
        EventMgr::Emit(EnumEventUI::PowerValueChangeEnd, event.cancelled ? 0 : _powerValue->FillAmount());
    Reset();
}
} // namespace Billiards
