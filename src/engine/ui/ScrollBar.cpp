/*
 * Turns presses and drags along a track into a value from 0 to 1 and shows it by anchoring the
 * handle in its parent. Both pointer methods end in `Show`, which stores and draws, and only a
 * drag step emits `Moved`, so code that calls `Show` gets no signal back.
 */
#include "engine/ui/ScrollBar.h"

#include "engine/content/Attributes.h"
#include "engine/scene/Object.h"

namespace Engine
{
namespace
{

constexpr float ShortestHandle = 0.06f;

} // namespace

void ScrollBar::Show(float value, float length)
{
    _value = std::clamp(value, 0.0f, 1.0f);
    _length = std::clamp(length, ShortestHandle, 1.0f);
    if (!_handle)
        return;
    Vec2 min(0);
    Vec2 max(1);
    // The value runs over the free part of the track: 0.5 with length 0.2 gives anchors 0.4 to
    // 0.6.
    min[_axis] = _value * (1 - _length);
    max[_axis] = min[_axis] + _length;
    _handle->SetAnchors(min, max);
}

void ScrollBar::Configure(const Attributes& attributes)
{
    _axis = attributes.Choice("axis", _axis, {{"horizontal", 0}, {"vertical", 1}});
    _handlePath = attributes.Text("handle", _handlePath);
}

void ScrollBar::OnPointerDown(const PointerEvent& event)
{
    _grip = Along(event) - _value * (1 - _length);
    if (_grip >= 0 && _grip <= _length)
        return;
    // A press beside the handle centres it there.
    _grip = _length / 2;
    OnDrag(event);
}

void ScrollBar::OnDrag(const PointerEvent& event)
{
    // Without free track the division below would be by zero.
    if (_length >= 1)
        return;
    Show((Along(event) - _grip) / (1 - _length), _length);
    Moved.Emit(_value);
}

void ScrollBar::OnCreate()
{
    _handle = GetObject().Find(_handlePath);
    Show(_value, _length);
}

float ScrollBar::Along(const PointerEvent& event) const
{
    const Object& track = _handle ? *_handle->Parent() : GetObject();
    const Rect rect = track.LocalRect();
    return (track.ToLocal(event.world) - rect.min)[_axis] / std::max(rect.Size()[_axis], 1.0f);
}

} // namespace Engine
