/*
 * Turns scrolling of the wheel into single aiming steps: a change of the first visible index
 * becomes one AngleChange event of 1 or -1, whatever the distance scrolled.
 */
#include "billiards/game/hud/AngleComponent.h"

#include "billiards/game/BilliardsEvents.h"
#include "billiards/game/GameController.h"
#include "engine/scene/Object.h"
#include "frame/event/EventMgr.h"
#include "frame/widgets/ScrollView.h"

namespace Billiards
{
void AngleComponent::OnCreate()
{
    _scrollView = GetObject().At<QZFrame::ScrollView>("ScrollView");
}

void AngleComponent::OnEnable()
{
    _scrollView->onScrollDeltaChange.Add(this, &AngleComponent::OnScrolled);
}

void AngleComponent::OnDisable()
{
    _scrollView->onScrollDeltaChange.Remove(this, &AngleComponent::OnScrolled);
}

void AngleComponent::OnScrolled(float firstIndex)
{
    // A forced layout pass reports the line that is already shown.
    if (firstIndex == _lastIndex)
        return;
    // The exchange stores the new index even while aiming is barred, so the next scroll is
    // compared with where the wheel really stands. From 5 to 4 gives 1, from 4 to 5 gives -1.
    const float step = firstIndex < std::exchange(_lastIndex, firstIndex) ? 1 : -1;
    if (GameController::Instance().CanAim())
        QZFrame::EventMgr::Emit(EnumEventUI::AngleChange, step);
}
} // namespace Billiards
