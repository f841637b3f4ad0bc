#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string_view>

namespace Engine
{

class Object;

struct PointerEvent
{
    /// Screen pixels from the bottom left.
    Vec2 position{0};
    Vec2 pressPosition{0};
    /// Since the previous event.
    Vec2 delta{0};
    /// How far the wheel asks to scroll, in design pixels; y is positive away from the user.
    Vec2 scroll{0};
    /// The position as seen through the camera that shows the receiver.
    Vec2 world{0};
    /// The object being dragged, if any.
    Ref<Object> dragged;
    /// The press ends because the system took the pointer away, not because the user let go.
    bool cancelled = false;
};

enum class Key
{
    Backspace,
    Delete,
    Left,
    Right,
    Home,
    End,
    Enter
};

/// A component that also derives from this hears the pointer. Under a canvas it is hit within its object's rectangle;
/// in the world its object needs a `PointerTarget`, such as a collider. The topmost hit keeps the pointer until
/// release.
class PointerHandler
{
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// In each later frame of the press, moved or not.
    virtual void OnPointerHeld(const PointerEvent& /*event*/) {}
    /// Also when a drag of something above takes the pointer over.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// Pressed and released on this object, with no drag between.
    virtual void OnClick(const PointerEvent& /*event*/) {}
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}

    /// Drags and the wheel go to the nearest object, from the one that is hit upwards, that answers true.
    virtual bool TakesDrags() const { return false; }
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
    /// A drag ended over this object.
    virtual void OnDrop(const PointerEvent& /*event*/) {}
    virtual void OnScroll(const PointerEvent& /*event*/) {}

    /// The object that was pressed last is the selected one, and gets the keyboard.
    virtual void OnSelect() {}
    virtual void OnUpdateSelected() {}
    virtual void OnDeselect() {}
    virtual bool TakesText() const { return false; }
    virtual void OnText(std::string_view /*text*/) {}
    virtual void OnKey(Key /*key*/) {}

protected:
    ~PointerHandler() = default;
};

} // namespace Engine
