#pragma once

#include "engine/tween/Tween.h"

namespace Engine
{

class Group;
class Image;
class Tinted;

// Each of these has the component as its target, for `Tween::KillAll`.

Tween TweenFill(Image& image, float end, float seconds);
Tween TweenAlpha(Group& group, float end, float seconds);
Tween TweenAlpha(Tinted& visual, float end, float seconds);

} // namespace Engine
