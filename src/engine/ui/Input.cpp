/*
 * Queues input as it is posted and turns it into handler calls once a frame, in OnInput. A touch
 * first moves the hover, then presses or releases; the press fixes the pressed object, the
 * draggable one and the selection, on which later moves and the release depend. The wheel goes to
 * whatever takes drags at or above the object under the pointer, while text and keys go to the
 * selection. Pointer hooks pass through Send, which gives them a copy of the shared event with the
 * position in the receiver's world.
 */
#include "engine/ui/Input.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Object.h"
#include "engine/ui/HitTest.h"

#include <utility>

namespace Engine
{
namespace
{

/// How far a press must move to become a drag, as a share of the screen's shorter side.
constexpr float DragThreshold = 10.0f / 750;

template <class Action>
void ForEachHandler(const Object* object, Action action)
{
    // By index: a handler may add a component.
    for (ptrdiff_t i = 0; object && i < std::ssize(object->Components()); ++i)
    {
        Component& component = object->Components()[i];
        if (auto* handler = dynamic_cast<PointerHandler*>(&component); handler && component.IsRunning())
            Guard([&] { action(*handler); });
    }
}

bool AnyHandler(const Object* object, bool (PointerHandler::*question)() const)
{
    bool answer = false;
    // Once one handler has said yes, the others are not asked.
    ForEachHandler(object, [&](const PointerHandler& handler) { answer = answer || (handler.*question)(); });
    return answer;
}

Object* DraggableFrom(Object* object)
{
    // The object itself is asked before its parents, so the nearest one that takes drags wins.
    while (object && !AnyHandler(object, &PointerHandler::TakesDrags))
        object = object->Parent();
    return object;
}

} // namespace

void Input::PostPointer(PointerPhase phase, Vec2 position)
{
    // A position that is not finite would spoil the stored position and the next delta too.
    if (std::isfinite(position.x) && std::isfinite(position.y))
        _queue.emplace_back(Touch{phase, position});
}

void Input::Select(Object* object)
{
    if (object == _selected.Get())
        return;
    // The new selection is in place before OnDeselect runs, so a handler that asks already sees
    // it.
    ForEachHandler(std::exchange(_selected, object).Get(), [](PointerHandler& handler) { handler.OnDeselect(); });
    // An OnDeselect handler may have selected something else; OnSelect must then not reach this
    // object.
    if (object == _selected.Get())
        ForEachHandler(object, [](PointerHandler& handler) { handler.OnSelect(); });
}

bool Input::WantsText() const
{
    return AnyHandler(_selected.Get(), &PointerHandler::TakesText);
}

void Input::OnInput()
{
    _wentDown = false;
    _event.delta = Vec2(0);
    if (_selected && !_selected->IsActiveInTree())
        _selected = nullptr;

    // The queue is emptied before it is handled, so input posted by a handler waits for the next
    // frame and does not disturb this loop.
    for (const Posted& posted : std::exchange(_queue, {}))
        std::visit([this](const auto& each) { Handle(each); }, posted);

    // The frame of the press itself sends no hold; the first one comes a frame later.
    if (_isDown && !_wentDown)
        Send(_pressed, &PointerHandler::OnPointerHeld);
    ForEachHandler(_selected.Get(), [](PointerHandler& handler) { handler.OnUpdateSelected(); });
}

void Input::OnPause(bool paused)
{
    // Input from before the change is dropped, and a press still under way ends as cancelled.
    _queue.clear();
    if (paused)
        Release(true);
}

void Input::Handle(const Touch& touch)
{
    // A second press means that the end of the first was lost.
    if (touch.phase == PointerPhase::Down || touch.phase == PointerPhase::Cancel)
        Release(true);
    // Has to come before Press and Release, which take the hovered object as the one under the
    // pointer.
    MoveTo(touch.position);
    if (touch.phase == PointerPhase::Down)
        Press();
    else if (touch.phase == PointerPhase::Up)
        Release(false);
}

void Input::Handle(const Wheel& wheel)
{
    _event.scroll = wheel.steps;
    Send(DraggableFrom(HitTest(_order, _event.position)), &PointerHandler::OnScroll);
    _event.scroll = Vec2(0);
}

void Input::Handle(const std::string& text)
{
    ForEachHandler(_selected.Get(), [&](PointerHandler& handler) { handler.OnText(text); });
}

void Input::Handle(Key key)
{
    ForEachHandler(_selected.Get(), [key](PointerHandler& handler) { handler.OnKey(key); });
}

void Input::MoveTo(Vec2 position)
{
    _event.delta = position - std::exchange(_event.position, position);
    // The hover is followed during a press as well, since Release compares it with the pressed
    // object and drops on it.
    if (Object* hit = HitTest(_order, position); hit != _hovered.Get())
    {
        Send(std::exchange(_hovered, hit), &PointerHandler::OnPointerExit);
        Send(_hovered, &PointerHandler::OnPointerEnter);
    }
    if (!_draggable || _event.delta == Vec2(0))
        return;

    if (!_event.dragged)
    {
        const Vec2 screen = Use<Platform>().ScreenSize;
        // On a screen whose shorter side is 750 pixels, a drag begins 10 pixels from the press.
        if (Distance(position, _event.pressPosition) < DragThreshold * std::min(screen.x, screen.y))
            return;
        _event.dragged = _draggable;
        // When a parent takes over the drag, the pressed child gets its pointer-up now. Clearing
        // it keeps Release from sending a second one.
        if (_pressed != _draggable)
            Send(std::exchange(_pressed, nullptr), &PointerHandler::OnPointerUp);
        Send(_draggable, &PointerHandler::OnBeginDrag);
    }
    Send(_draggable, &PointerHandler::OnDrag);
}

void Input::Press()
{
    _isDown = _wentDown = true;
    _event.pressPosition = _event.position;
    _pressed = _hovered;
    // Chosen once per press, so the same object gets the whole drag wherever the pointer goes.
    _draggable = DraggableFrom(_pressed.Get());
    Select(_pressed.Get());
    Send(_pressed, &PointerHandler::OnPointerDown);
}

void Input::Release(bool cancelled)
{
    // Without a press under way there is nothing to end, so a stray Up or Cancel sends nothing.
    if (!std::exchange(_isDown, false))
        return;
    _event.cancelled = cancelled;
    // Handlers see pointer-up first, then a drop or a click, then the end of the drag. A drag
    // never ends in a click, and a cancelled press gives neither drop nor click.
    Send(_pressed, &PointerHandler::OnPointerUp);
    if (!cancelled && _event.dragged)
        Send(_hovered, &PointerHandler::OnDrop);
    else if (!cancelled && _pressed == _hovered)
        Send(_pressed, &PointerHandler::OnClick);
    Send(_event.dragged, &PointerHandler::OnEndDrag);

    _event.cancelled = false;
    // Cleared last, because the hooks above still read the dragged object from the event.
    _event.dragged = _draggable = _pressed = nullptr;
}

void Input::Send(const Ref<Object>& object, Hook hook)
{
    if (!object || object->IsDoomed())
        return;
    // A copy, since the world position depends on the camera that shows the receiver, and a
    // handler may change the shared event by causing further input calls.
    PointerEvent event = _event;
    event.world = ViewOf(*object).Inverse().Point(event.position);
    ForEachHandler(object.Get(), [&](PointerHandler& handler) { (handler.*hook)(event); });
}

} // namespace Engine
