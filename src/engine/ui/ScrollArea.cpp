/*
 * Moves the content behind a viewport by drag, wheel, inertia or code. Drag and wheel set the
 * position at once, and OnLateUpdate then lets the content coast or spring back, measures the
 * speed of a drag and reports changes. Overshoot is the shared rule for the ends: it returns the
 * correction that would bring the content back, and each movement type applies it differently.
 * Content and viewport may be missing, so the entry points test for both before they measure.
 */
#include "engine/ui/ScrollArea.h"

#include "engine/content/Attributes.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/ui/ScrollBar.h"

#include <glm/common.hpp>

namespace Engine
{
namespace
{

/// Distances below this are rounding.
constexpr float Negligible = 0.01f;

/// How far the content follows a finger that has gone `overshoot` past the end: never as far as the view is long.
float Stretch(float overshoot, float viewSize)
{
    // In a view of 100, a finger 100 past the end moves the content about 35.5. The result keeps
    // the sign of the overshoot.
    return viewSize > 0 ? std::copysign((1 - 1 / (std::abs(overshoot) * 0.55f / viewSize + 1)) * viewSize, overshoot)
                        : 0;
}

} // namespace

void ScrollArea::Configure(const Attributes& attributes)
{
    _contentPath = attributes.Text("content", _contentPath);
    _viewportPath = attributes.Text("viewport");
    Motion =
        attributes.Choice("axis", Motion, {{"horizontal", MotionType::Horizontal}, {"vertical", MotionType::Vertical}});
    Movement = attributes.Choice("movement", Movement,
                                 {{"unrestricted", MovementType::Unrestricted},
                                  {"elastic", MovementType::Elastic},
                                  {"clamped", MovementType::Clamped}});
    Elasticity = attributes.Float("elasticity", Elasticity);
    Inertia = attributes.Flag("inertia", Inertia);
    DecelerationRate = attributes.Float("deceleration", DecelerationRate);
    ScrollSensitivity = attributes.Float("sensitivity", ScrollSensitivity);

    _barPaths[0] = attributes.Text("horizontalBar");
    _barPaths[1] = attributes.Text("verticalBar");
    const auto visibility = attributes.Choice("barVisibility", ScrollbarVisibility::Permanent,
                                              {{"permanent", ScrollbarVisibility::Permanent},
                                               {"auto-hide", ScrollbarVisibility::AutoHide},
                                               {"expand", ScrollbarVisibility::AutoHideAndExpandViewport}});
    // Both bars are cleared here, and OnCreate looks them up again from their paths.
    _bars[0] = _bars[1] = {nullptr, visibility, attributes.Float("barSpacing")};
}

void ScrollArea::OnCreate()
{
    Object& object = GetObject();
    Content = object.Find(_contentPath);
    // A given path wins, then the content's parent, then a child called "Viewport". Failing all
    // these, the object is its own viewport.
    ViewPort = !_viewportPath.empty() ? &object.At(_viewportPath)
               : Content              ? Content->Parent()
                                      : object.Find("Viewport");
    if (!ViewPort)
        ViewPort = object;
    for (int axis = 0; axis < 2; ++axis)
        if (!_barPaths[axis].empty())
            _bars[axis].bar = object.At<ScrollBar>(_barPaths[axis]);
}

void ScrollArea::OnEnable()
{
    BindBars(true);
    RequestLayout();
}

void ScrollArea::OnDisable()
{
    BindBars(false);
    _isDragging = false;
    StopMovement();
    RequestLayout();
}

float ScrollArea::Position() const
{
    return Content->AnchoredPosition()[Axis()];
}

void ScrollArea::SetPosition(float position)
{
    Vec2 anchored = Content->AnchoredPosition();
    anchored[Axis()] = position;
    Content->SetAnchoredPosition(anchored);
}

Affine ScrollArea::ContentToView() const
{
    // Through local placements, as world coordinates would add rounding, and vanish while a dialog is scaled to 0.
    Affine toView;
    // Each parent's placement is applied on the left, so the result maps from the content
    // outwards. The walk ends at the viewport, or at the root if the viewport is not above the
    // content.
    for (const Object* each = Content.Get(); each && each != ViewPort.Get(); each = each->Parent())
        toView = Affine::From(each->LocalPosition(), each->LocalRotation(), each->LocalScale()) * toView;
    return toView;
}

Rect ScrollArea::ContentBounds() const
{
    const Rect bounds = ContentToView().Bounds(Content->LocalRect());
    // Content shorter than the view counts as being as long as the view, growing away from its
    // pivot. With a height of 60 in a view of 100 and the pivot at the top, 40 is added below, so
    // the content rests against the top.
    const Vec2 lacking = glm::max(ViewPort->Size() - bounds.Size(), Vec2(0));
    return {bounds.min - lacking * Content->Pivot(), bounds.max + lacking * (1.0f - Content->Pivot())};
}

float ScrollArea::Overshoot(float shift) const
{
    if (Movement == MovementType::Unrestricted)
        return 0;
    const Rect view = ViewPort->LocalRect();
    const Rect content = ContentBounds();
    // The shift is a move not made yet. With a view from 0 to 100 and content from 20 to 220 the
    // result is -20, which added to the position closes the gap. Both gaps cannot open at once, as
    // ContentBounds is at least as long as the view.
    if (const float gap = view.min[Axis()] - content.min[Axis()] - shift; gap < -Negligible)
        return gap;
    if (const float gap = view.max[Axis()] - content.max[Axis()] - shift; gap > Negligible)
        return gap;
    return 0;
}

Vec2 ScrollArea::NormalizedPosition() const
{
    Vec2 position(0);
    if (!Content || !ViewPort)
        return position;
    const Rect view = ViewPort->LocalRect();
    const Rect content = ContentBounds();
    for (int axis = 0; axis < 2; ++axis)
    {
        const float hidden = content.Size()[axis] - view.Size()[axis];
        const float passed = view.min[axis] - content.min[axis];
        // Runs from 0, with the lower or left ends together, to 1 at the other ends. A view from 0
        // to 100 over content from -50 to 150 gives 50 / 100 = 0.5. With nothing hidden the answer
        // is 0 or 1, which avoids dividing by 0.
        position[axis] = hidden > Negligible ? passed / hidden : static_cast<float>(passed > Negligible);
    }
    return position;
}

void ScrollArea::SetNormalizedPosition(Vec2 position)
{
    SetNormalizedPosition(MotionType::Horizontal, position.x);
    SetNormalizedPosition(MotionType::Vertical, position.y);
}

void ScrollArea::SetNormalizedPosition(MotionType direction, float position)
{
    if (!Content || !ViewPort)
        return;
    const int axis = static_cast<int>(direction);
    const Rect view = ViewPort->LocalRect();
    const Rect content = ContentBounds();
    Vec2 anchored = Content->AnchoredPosition();
    // The inverse of NormalizedPosition. In that same example, a position of 1 shifts the content
    // by 0 - 100 + 50 = -50, so that both upper ends meet at 100.
    anchored[axis] += view.min[axis] - position * (content.Size()[axis] - view.Size()[axis]) - content.min[axis];
    Content->SetAnchoredPosition(anchored);
    // Otherwise a leftover speed would carry the content on from the place just set.
    velocity[axis] = 0;
}

void ScrollArea::OnBeginDrag(const PointerEvent& event)
{
    if (!Content || !ViewPort)
        return;
    _isDragging = true;
    // Drags are measured from these two starting values rather than from step to step, so the
    // stretch at an end is never counted twice.
    _pointerStart = ViewPort->ToLocal(event.world)[Axis()];
    _contentStart = Position();
    StopMovement();
}

void ScrollArea::OnDrag(const PointerEvent& event)
{
    if (!_isDragging)
        return;
    const float wanted = _contentStart + ViewPort->ToLocal(event.world)[Axis()] - _pointerStart;
    // The content has not moved yet, so the overshoot is asked for the distance still to go.
    const float overshoot = Overshoot(wanted - Position());
    const float stretch = Movement == MovementType::Elastic ? Stretch(overshoot, ViewPort->Size()[Axis()]) : 0;
    // Adding the overshoot leads back to the end, and subtracting the stretch goes past it by the
    // reduced distance. Clamped content has no stretch and stops at the end; unrestricted content
    // has no overshoot and follows the finger.
    SetPosition(wanted + overshoot - stretch);
}

void ScrollArea::OnScroll(const PointerEvent& event)
{
    if (!Content || !ViewPort)
        return;
    // The stronger wheel direction wins, whichever axis the area scrolls. The y sign flips because
    // turning the wheel away from the user has to bring the content down.
    const float steps = std::abs(event.scroll.x) > std::abs(event.scroll.y) ? event.scroll.x : -event.scroll.y;
    const float shift = steps * ScrollSensitivity;
    // Clamped content is held at the end at once, while elastic content may pass it and is pulled
    // back by Move.
    SetPosition(Position() + shift + (Movement == MovementType::Clamped ? Overshoot(shift) : 0));
}

void ScrollArea::OnLateUpdate()
{
    if (!Content || !ViewPort)
        return;
    // Comes first, as it may resize the viewport against which the rest measures.
    UpdateBarVisibility();
    if (const float seconds = Time::Delta(); seconds > 0)
    {
        Move(seconds);
        if (_isDragging && Inertia)
            velocity[Axis()] =
                Lerp(velocity[Axis()], (Position() - _previousPosition) / seconds, std::min(seconds * 10, 1.0f));
    }
    // Has to be last, as it overwrites the previous position from which the speed was just taken.
    ReportChange();
}

void ScrollArea::Move(float seconds)
{
    const float overshoot = Overshoot();
    if (_isDragging || (overshoot == 0 && velocity == Vec2(0)))
        return;
    // The spring takes over from coasting for as long as the content is past an end.
    if (Movement == MovementType::Elastic && overshoot != 0)
        return SpringBack(overshoot, seconds);
    Coast(seconds);
    if (Movement == MovementType::Clamped)
        SetPosition(Position() + Overshoot());
}

void ScrollArea::SpringBack(float overshoot, float seconds)
{
    // The exact step of a critically damped spring.
    const float stiffness = 2 / std::max(Elasticity, 0.0001f);
    // With an elasticity of 0.1 the stiffness is 20. Content at rest 50 past the end, after 0.05
    // seconds, has a decay of 0.368 and a pull of 50, so (50 + 50) * 0.368 = 36.8 remain.
    const float decay = std::exp(-stiffness * seconds);
    float& speed = velocity[Axis()];
    const float pull = (speed - stiffness * overshoot) * seconds;
    float remaining = (pull - overshoot) * decay;
    speed = (speed - stiffness * pull) * decay;
    // The remainder normally has the opposite sign to the overshoot. An equal sign means that the
    // content crossed the end, so it stops there, as it does once it is close and slow.
    if (remaining * overshoot > 0 || (std::abs(remaining) < 0.1f && std::abs(speed) < 3))
        remaining = speed = 0;
    SetPosition(Position() + overshoot + remaining);
}

void ScrollArea::Coast(float seconds)
{
    // The rate is the share of speed left after one second, whatever the frame rate: at 0.25, half
    // a second leaves half. Without inertia nothing is left.
    velocity *= Inertia ? std::pow(DecelerationRate, seconds) : 0;
    // Compares the squared speed, so coasting ends below about 3.2 units a second.
    if (Dot(velocity, velocity) < 10)
        StopMovement();
    SetPosition(Position() + velocity[Axis()] * seconds);
}

void ScrollArea::ReportChange()
{
    const Rect view = ViewPort->LocalRect();
    const Rect content = ContentBounds();
    if (view == _previousView && content == _previousContent && Position() == _previousPosition)
        return;
    // Stored before the listeners run, so if one of them moves the content, the next frame sees it
    // as a new change.
    _previousView = view;
    _previousContent = content;
    _previousPosition = Position();
    ShowBars();
    onValueChanged.Emit(NormalizedPosition());
    OnScrolled();
}

} // namespace Engine
