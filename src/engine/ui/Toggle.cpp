/*
 * Keeps an on/off state, shows it by activating a check object and reports changes. Clicks and
 * code both go through `SetOn`, which does nothing when the state stays the same.
 */
#include "engine/ui/Toggle.h"

#include "engine/content/Attributes.h"
#include "engine/scene/Object.h"

namespace Engine
{

void Toggle::SetOn(bool on)
{
    if (on == _isOn)
        return;
    _isOn = on;
    ShowState();
    // Siblings emit their change before this toggle does. They are switched off, so they do not
    // run this loop themselves.
    if (const Object* parent = GetObject().Parent(); parent && on && _isExclusive)
        for (size_t i = 0; i < parent->ChildCount(); ++i)
            if (auto* sibling = parent->Child(i).Get<Toggle>(); sibling && sibling != this)
                sibling->SetOn(false);
    Changed.Emit(on);
}

void Toggle::Configure(const Attributes& attributes)
{
    Button::Configure(attributes);
    _isOn = attributes.Flag("on");
    _isExclusive = attributes.Flag("exclusive");
    _checkPath = attributes.Text("check", _checkPath);
}

void Toggle::OnClick(const PointerEvent& event)
{
    if (IsInteractable())
        SetOn(!_isOn || _isExclusive);
    Button::OnClick(event);
}

void Toggle::ShowState()
{
    if (Object* check = GetObject().Find(_checkPath))
        check->SetActive(_isOn);
}

} // namespace Engine
