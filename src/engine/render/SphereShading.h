#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Orientation.h"

namespace Engine
{

/// Clear pixels that ShadeSphere leaves between the ball and each side of the picture.
inline constexpr int SphereMargin = 1;

/// Paints a glossy ball, lit from the upper left, into a square picture. `map` is its surface by longitude and
/// latitude; the point a quarter of the way along its equator faces the viewer when the ball is not turned.
/// An empty map gives a white ball.
void ShadeSphere(const Bitmap& map, const Orientation& orientation, Bitmap& picture);

} // namespace Engine
