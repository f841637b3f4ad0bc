#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace Engine
{

/// A value between two limits, from left to right. When it is not interactable it serves as a progress bar.
class Slider : public Component, public PointerHandler
{
public:
    /// Also when it is set by code.
    Signal<float> Changed;
    bool Interactable = true;

    float Value() const { return _value; }
    /// Kept within the limits.
    void SetValue(float value);

    void Configure(const Attributes& attributes) override;
    bool TakesDrags() const override { return Interactable; }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnCreate() override;

private:
    void ShowValue();

    float _min = 0;
    float _max = 1;
    float _value = 0;
    std::string _fillPath = "Fill";
    std::string _handlePath = "Handle";
    Ref<Object> _fill;
    Ref<Object> _handle;
};

} // namespace Engine
