#pragma once

#include "engine/core/Math.h"

namespace Engine
{

class DrawOrder;
class Object;

/// The topmost object that takes the pointer at a screen point; null when there is none.
Object* HitTest(DrawOrder& order, Vec2 screenPoint);

/// From the world to the screen, through the camera that shows this object.
Affine ViewOf(const Object& object);

} // namespace Engine
