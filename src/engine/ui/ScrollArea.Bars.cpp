/*
 * Connects a scroll area with up to two scroll bars, indexed by axis. Bars report their moves
 * while bound, UpdateBarVisibility shows or hides them and may resize the viewport, and ShowBars
 * passes them the position and the visible share. The last two need content and viewport to be
 * set.
 */
#include "engine/ui/ScrollArea.h"

#include "engine/scene/Object.h"
#include "engine/ui/ScrollBar.h"

namespace Engine
{

void ScrollArea::SetScrollbar(MotionType direction, const Bar& bar)
{
    // The old bar must be unbound before it is replaced, or it would go on moving this area.
    BindBars(false);
    _bars[static_cast<int>(direction)] = bar;
    BindBars(IsRunning());
    // Forgetting the view makes ReportChange see a difference and fill in the new bar.
    _previousView = {};
    RequestLayout();
}

void ScrollArea::BindBars(bool bound)
{
    for (int axis = 0; axis < 2; ++axis)
    {
        ScrollBar* bar = _bars[axis].bar.Get();
        if (bar && bound)
            bar->Moved.Add(this, axis == 0 ? &ScrollArea::OnHorizontalBar : &ScrollArea::OnVerticalBar);
        else if (bar)
            bar->Moved.RemoveAllOf(*this);
    }
}

void ScrollArea::UpdateBarVisibility()
{
    Vec2 barRoom(0);
    bool drivesViewport = false;
    for (int axis = 0; axis < 2; ++axis)
    {
        const auto& [bar, visibility, spacing] = _bars[axis];
        if (!bar)
            continue;
        const bool isNeeded = ContentBounds().Size()[axis] > ViewPort->Size()[axis] + 0.01f;
        bar->GetObject().SetActive(isNeeded || visibility == ScrollbarVisibility::Permanent);
        if (visibility != ScrollbarVisibility::AutoHideAndExpandViewport)
            continue;
        drivesViewport = true;
        // A bar takes room across its own axis: a vertical one 20 wide with a spacing of 5 narrows
        // the viewport by 25.
        barRoom[1 - axis] = isNeeded ? bar->GetObject().Size()[1 - axis] + spacing : 0;
    }

    if (drivesViewport && ViewPort->Parent() == &GetObject() &&
        Distance(ViewPort->Size(), GetObject().Size() - barRoom) > 0.01f)
    {
        ViewPort->SetAnchors(Vec2(0), Vec2(1));
        ViewPort->SetInsets({.right = barRoom.x, .bottom = barRoom.y});
    }
}

void ScrollArea::ShowBars()
{
    for (int axis = 0; axis < 2; ++axis)
    {
        if (!_bars[axis].bar)
            continue;
        // The handle shortens while the content is stretched past an end.
        const float shown = ViewPort->Size()[axis] - (axis == Axis() ? std::abs(Overshoot()) : 0);
        const float whole = ContentBounds().Size()[axis];
        _bars[axis].bar->Show(NormalizedPosition()[axis], whole > 0 ? shown / whole : 1);
    }
}

} // namespace Engine
