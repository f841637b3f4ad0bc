/*
 * Maps the pointer's place on the track to a value between two limits and shows it with a fill and
 * a handle. Presses and drags go through `SetValue`, which redraws and emits only on a change,
 * while `Configure` stores the value silently and `OnCreate` draws it once the parts are found.
 */
#include "engine/ui/Slider.h"

#include "engine/content/Attributes.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

namespace Engine
{

void Slider::SetValue(float value)
{
    // A NaN fails the comparison and becomes the minimum.
    value = value > _min ? std::min(value, _max) : _min;
    if (value == _value)
        return;
    _value = value;
    ShowValue();
    Changed.Emit(value);
}

void Slider::Configure(const Attributes& attributes)
{
    _min = attributes.Float("min", _min);
    _max = attributes.Float("max", _max);
    // `ShowValue` divides by the range, so it must not be empty.
    if (_max <= _min)
        attributes.Refuse("max", "above `min`");
    _value = std::clamp(attributes.Float("value"), _min, _max);
    Interactable = attributes.Flag("interactable", true);
    _fillPath = attributes.Text("fill", _fillPath);
    _handlePath = attributes.Text("handle", _handlePath);
}

void Slider::OnDrag(const PointerEvent& event)
{
    const Object& track = _handle ? *_handle->Parent() : GetObject();
    const Rect rect = track.LocalRect();
    if (Interactable && rect.Size().x > 0)
        SetValue(Lerp(_min, _max, (track.ToLocal(event.world).x - rect.min.x) / rect.Size().x));
}

void Slider::OnCreate()
{
    _fill = GetObject().Find(_fillPath);
    _handle = GetObject().Find(_handlePath);
    ShowValue();
}

void Slider::ShowValue()
{
    const float share = (_value - _min) / (_max - _min);
    // A share of 0.4 sets the fill amount of an image that has a fill mode; another fill is
    // stretched over the left 40%.
    if (auto* image = _fill ? _fill->Get<Image>() : nullptr; image && image->FillMode != Image::Fill::None)
        image->SetFillAmount(share);
    else if (_fill)
        _fill->SetAnchors({0, _fill->AnchorMin().y}, {share, _fill->AnchorMax().y});
    if (_handle)
        _handle->SetAnchors({share, _handle->AnchorMin().y}, {share, _handle->AnchorMax().y});
}

} // namespace Engine
