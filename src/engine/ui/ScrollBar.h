#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace Engine
{

/// A handle that slides within its parent. The value is 0 at the left or bottom and 1 at the other end.
class ScrollBar : public Component, public PointerHandler
{
public:
    /// The user moved the handle.
    Signal<float> Moved;

    float Value() const { return _value; }
    /// `length` is the handle's share of the track.
    void Show(float value, float length);

    void Configure(const Attributes& attributes) override;
    bool TakesDrags() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnCreate() override;

private:
    /// Where the pointer is, as a share of the track.
    float Along(const PointerEvent& event) const;

    int _axis = 1;
    float _value = 0;
    float _length = 0.2f;
    /// From the handle's start to where it is held, as a share of the track.
    float _grip = 0;
    std::string _handlePath = "Handle";
    Ref<Object> _handle;
};

} // namespace Engine
