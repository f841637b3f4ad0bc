#pragma once

#include "engine/tween/Tween.h"

namespace Ludo
{

/// Moves the object from its rest up by `height` and back, without end.
Engine::Sequence Bounce(Engine::Object& object, Engine::Vec2 rest, float height);

} // namespace Ludo
