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
    Changed.Emit(on);
}

void Toggle::Configure(const Attributes& attributes)
{
    Button::Configure(attributes);
    _isOn = attributes.Flag("on");
    _checkPath = attributes.Text("check", _checkPath);
}

void Toggle::OnClick(const PointerEvent& event)
{
    if (IsInteractable())
        SetOn(!_isOn);
    Button::OnClick(event);
}

void Toggle::ShowState()
{
    if (Object* check = GetObject().Find(_checkPath))
        check->SetActive(_isOn);
}

} // namespace Engine
