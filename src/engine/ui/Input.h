#pragma once

#include "engine/core/Services.h"
#include "engine/render/DrawOrder.h"
#include "engine/ui/Pointer.h"

#include <string>
#include <variant>

namespace Engine
{

enum class PointerPhase
{
    Down,
    Move,
    Up,
    Cancel
};

/// Takes the host's pointer and keyboard, and routes them to objects at the start of the next frame. There is one
/// pointer. Reached with `Use<Input>()`.
class Input : public System
{
public:
    /// Positions are screen pixels from the bottom left.
    void PostPointer(PointerPhase phase, Vec2 position);
    void PostScroll(Vec2 steps) { _queue.emplace_back(Wheel{steps}); }
    void PostText(std::string text) { _queue.emplace_back(std::move(text)); }
    void PostKey(Key key) { _queue.emplace_back(key); }

    Vec2 Position() const { return _event.position; }
    bool IsDown() const { return _isDown; }
    /// Whatever it hit.
    bool WentDownThisFrame() const { return _wentDown; }

    Object* Selected() const { return _selected.Get(); }
    void Select(Object* object);
    /// An input field has the focus, so the host should offer a keyboard.
    bool WantsText() const;

    void OnInput() override;
    void OnPause(bool paused) override;

private:
    struct Touch
    {
        PointerPhase phase;
        Vec2 position;
    };

    struct Wheel
    {
        Vec2 steps;
    };

    using Posted = std::variant<Touch, Wheel, std::string, Key>;
    using Hook = void (PointerHandler::*)(const PointerEvent&);

    void Handle(const Touch& touch);
    void Handle(const Wheel& wheel);
    void Handle(const std::string& text);
    void Handle(Key key);
    void MoveTo(Vec2 position);
    void Press();
    void Release(bool cancelled);
    void Send(const Ref<Object>& object, Hook hook);

    std::vector<Posted> _queue;
    DrawOrder _order;
    PointerEvent _event;
    Ref<Object> _hovered;
    Ref<Object> _pressed;
    /// What the press would drag, once it has moved far enough.
    Ref<Object> _draggable;
    Ref<Object> _selected;
    bool _isDown = false;
    bool _wentDown = false;
};

} // namespace Engine
