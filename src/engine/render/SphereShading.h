#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Orientation.h"

#include <memory>

namespace Engine
{

/// Clear pixels that ShadeSphere leaves between the ball and each side of the picture.
inline constexpr int SphereMargin = 1;

/// What stays of a ball's shading as it turns, for one side of picture: each painted pixel's normal, light and cover.
struct SphereLighting;

/// Kept for the run, as balls come in a few sizes. Main thread only; what it gives may be read on any thread.
std::shared_ptr<const SphereLighting> LightingFor(int side);

/// Paints a glossy ball, lit from the upper left, into a square picture of the lighting's side. `map` is its surface
/// by longitude and latitude; the point a quarter of the way along its equator faces the viewer when the ball is not
/// turned. An empty map gives a white ball. Touches nothing but its arguments, so it may run on any thread.
void ShadeSphere(const SphereLighting& lighting, const Bitmap& map, const Orientation& orientation, Bitmap& picture);

} // namespace Engine
