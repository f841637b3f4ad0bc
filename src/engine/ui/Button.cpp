/*
 * Turns pointer events into a click signal and a pressed look. The held and pointed-at flags
 * decide in each update which way the depression moves, and Prepare turns its value into a tint
 * and a slight shrinking.
 */
#include "engine/ui/Button.h"

#include "engine/content/Attributes.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Object.h"

namespace Engine
{
namespace
{

constexpr Color PressedTint{0.84f, 0.84f, 0.84f};
constexpr Color DisabledTint{0.62f, 0.62f, 0.66f, 0.8f};
constexpr float PressedScale = 0.95f;
constexpr float PressSeconds = 0.04f;
constexpr float ReleaseSeconds = 0.1f;

} // namespace

void Button::Configure(const Attributes& attributes)
{
    _interactable = attributes.Flag("interactable", true);
    _dimsWhenDisabled = attributes.Flag("dimDisabled", true);
    _reach = attributes.Float("reach");
    _feedback = attributes.Choice("feedback", _feedback,
                                  {{"press", Feedback::Press}, {"tint", Feedback::Tint}, {"none", Feedback::None}});
}

void Button::Prepare(DrawList& list)
{
    if (!_interactable && _dimsWhenDisabled)
        list.Tint(DisabledTint);
    if (_depression <= 0 || _feedback == Feedback::None)
        return;
    list.Tint(Lerp(Color{}, PressedTint, _depression));
    if (_feedback == Feedback::Press)
        list.Magnify(GetObject().LocalRect().Center(), Lerp(1.0f, PressedScale, _depression));
}

bool Button::Covers(Vec2 worldPoint) const
{
    const Rect rect = GetObject().LocalRect();
    // The reach widens the rectangle on all four sides in local units, so it grows and shrinks
    // with the object's scale.
    return Rect{rect.min - _reach, rect.max + _reach}.Contains(GetObject().ToLocal(worldPoint));
}

void Button::OnClick(const PointerEvent& /*event*/)
{
    if (_interactable)
        Clicked.Emit();
}

void Button::OnUpdate()
{
    // The steps are shares of the full way: a frame of 0.02 s adds 0.5 while pressed and takes off
    // 0.2 after.
    const float step = IsPressed() ? Time::Delta() / PressSeconds : -Time::Delta() / ReleaseSeconds;
    _depression = std::clamp(_depression + step, 0.0f, 1.0f);
}

void Button::OnDisable()
{
    // Enabled again, the button starts unpressed instead of easing out of an old press.
    _isHeld = _isPointedAt = false;
    _depression = 0;
}

} // namespace Engine
