/*
 * Builds tweens for one float of a UI component by handing `Tween::To` a getter, a setter and the
 * end value. The lambdas keep a reference to the component, so it must outlive each use the tween
 * makes of them.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/Group.h"
#include "engine/ui/Image.h"

namespace Engine
{

Tween TweenFill(Image& image, float end, float seconds)
{
    return Tween::To(
        image, [&image] { return image.FillAmount(); }, [&image](float amount) { image.SetFillAmount(amount); }, end,
        seconds);
}

Tween TweenAlpha(Group& group, float end, float seconds)
{
    return Tween::To(
        group, [&group] { return group.Alpha(); }, [&group](float alpha) { group.SetAlpha(alpha); }, end, seconds);
}

Tween TweenAlpha(Tinted& visual, float end, float seconds)
{
    return Tween::To(
        visual, [&visual] { return visual.GetColor().a; }, [&visual](float alpha) { visual.SetAlpha(alpha); }, end,
        seconds);
}

} // namespace Engine
