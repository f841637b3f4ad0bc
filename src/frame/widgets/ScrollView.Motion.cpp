/*
 * Moves the list: timed scrolls, snapping to a line and scaling by distance. While a timed scroll
 * is enabled it replaces the base class's motion, and each change of position leads through
 * OnScrolled to a pass that reassigns the views.
 */
#include "frame/widgets/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace QZFrame
{
namespace
{

float EaseInOutCubic(float t)
{
    // Two cubic halves meet at t = 0.5: 0.25 gives 0.0625 and 0.75 gives 0.9375.
    const float u = 2 * t;
    return u < 1 ? 0.5f * u * u * u : 0.5f * ((u - 2) * (u - 2) * (u - 2) + 2);
}

} // namespace

void ScrollView::ScrollTo(int32_t index, float duration)
{
    if (!IsReady())
        return;
    StopMovement();
    // Looking half a cell ahead turns rounding down into rounding to the nearest line.
    const auto line = static_cast<float>(index == NearestLine ? FirstVisibleLine(CellLength() / 2) : LineOf(index));
    const float target = Forward() * (line * ItemSize[Axis()] + (line - 1) * Space[Axis()] + LeadingMargin());

    // A line near the end may lie beyond the range; resting there would leave the list stretched for good.
    autoScrollState = {true, duration, Engine::Time::Now(), target + Overshoot(target - Position())};
}

int32_t ScrollView::LineOf(int32_t index) const
{
    if (!m_Loop)
        return RealIndex(index) / Columns();
    const int64_t count = m_NumItems;
    int64_t steps = RealIndex(index) - RealIndex(m_StartIdx);
    // With 10 items, going from 8 to 1 is -7 steps, more than half the list, so it becomes 3
    // forward.
    if (std::abs(steps) > count / 2)
        steps -= steps > 0 ? count : -count;
    // Flooring puts one step back from a line's first item on the line before, where integer
    // division would stay.
    return m_CurLine + static_cast<int32_t>(std::floor(static_cast<double>(steps) / Columns()));
}

void ScrollView::OnLateUpdate()
{
    ScrollArea::OnLateUpdate();
    // The flag is cleared first, so a listener in this pass can defer another to the next frame.
    if (std::exchange(_isPassDeferred, false))
        SetNumItems(m_NumItems);
}

void ScrollView::Move(float seconds)
{
    if (!autoScrollState.Enable)
        return ScrollArea::Move(seconds);

    const auto elapsed = static_cast<float>(Engine::Time::Now() - autoScrollState.StartTime);
    // The tiny divisor lets a duration of 0 finish as soon as time has passed, and avoids 0 / 0
    // before that.
    const float t =
        std::clamp(elapsed / std::max(autoScrollState.Duration, std::numeric_limits<float>::min()), 0.0f, 1.0f);
    const float end = autoScrollState.EndScrollPosition;
    // Starts from the current position, not the one at the start, so it closes in faster than the
    // curve alone would.
    const float position = Engine::Lerp(Position(), end, EaseInOutCubic(t));
    autoScrollState.Enable = std::abs(position - end) > 1;
    SetPosition(autoScrollState.Enable ? position : end);
}

void ScrollView::SpringBack(float overshoot, float seconds)
{
    if (AutoAttach)
        ScrollTo(NearestLine, Snap.Duration);
    else
        ScrollArea::SpringBack(overshoot, seconds);
}

void ScrollView::Coast(float seconds)
{
    ScrollArea::Coast(seconds);
    if (AutoAttach && Inertia && Engine::Length(velocity) < Snap.VelocityThreshold)
        ScrollTo(NearestLine, Snap.Duration);
}

void ScrollView::OnScrolled()
{
    // Views must take their new places before their distances are measured.
    UpdatePosition(false);
    if (!ScaleCurve || !IsReady())
        return;
    const float length = std::max(ViewPort->Size()[Axis()], 1.0f);
    const Engine::Affine toView = ContentToView();
    for (const ItemInfo& item : m_VirtualItems)
        if (item.active && item.transform)
            item.transform->SetLocalScale(
                ScaleAnimation.Evaluate(std::abs(toView.Point(item.transform->LocalPosition())[Axis()]) / length));
}

} // namespace QZFrame
