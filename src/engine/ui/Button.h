#pragma once

#include "engine/core/Signal.h"
#include "engine/render/Visual.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/PointerTarget.h"

namespace Engine
{

/// Makes its object clickable. The pressed and disabled looks apply to everything on and below the object, and only to
/// how it is drawn: colours and scales stay free for others to set.
class Button : public Visual, public PointerHandler, public PointerTarget
{
public:
    Signal<> Clicked;

    bool IsInteractable() const { return _interactable; }
    /// A button that is not still shields what is beneath it.
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool IsPressed() const { return _isHeld && _isPointedAt && _interactable; }

    void Configure(const Attributes& attributes) override;
    void Prepare(DrawList& list) override;
    bool Covers(Vec2 worldPoint) const override;

    void OnPointerDown(const PointerEvent& /*event*/) override { _isHeld = _isPointedAt = true; }
    void OnPointerUp(const PointerEvent& /*event*/) override { _isHeld = false; }
    void OnPointerEnter(const PointerEvent& /*event*/) override { _isPointedAt = true; }
    void OnPointerExit(const PointerEvent& /*event*/) override { _isPointedAt = false; }
    void OnClick(const PointerEvent& event) override;

protected:
    void OnUpdate() override;
    void OnDisable() override;

private:
    enum class Feedback
    {
        Press,
        Tint,
        None
    };

    Feedback _feedback = Feedback::Press;
    bool _interactable = true;
    bool _dimsWhenDisabled = true;
    float _reach = 0;

    bool _isHeld = false;
    bool _isPointedAt = false;
    /// How far the pressed look has come, from 0 to 1.
    float _depression = 0;
};

} // namespace Engine
