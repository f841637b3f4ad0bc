/*
 * Limits drawing and pointer hits to the same rounded shape. Prepare passes the object's rectangle
 * and corner radii to the draw list, and Admits tests a world point against them in local space.
 */
#include "engine/ui/Mask.h"

#include "engine/content/Attributes.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Object.h"

#include <glm/common.hpp>

namespace Engine
{

void Mask::Configure(const Attributes& attributes)
{
    IsRound = attributes.Choice("shape", false, {{"rect", false}, {"round", true}});
    Radius = attributes.Float("radius");
}

void Mask::Prepare(DrawList& list)
{
    list.ClipToRect(GetObject().LocalRect(), CornerRadii());
}

bool Mask::Admits(Vec2 worldPoint) const
{
    const Rect rect = GetObject().LocalRect();
    const Vec2 point = GetObject().ToLocal(worldPoint);
    const Vec2 radii = CornerRadii();
    if (!rect.Contains(point))
        return false;
    const Vec2 intoCorner = glm::abs(point - rect.Center()) - (rect.Size() / 2.0f - radii);
    // Beyond both straight edges, the corner's ellipse decides. Zero radii never reach the
    // division, as a point inside the rectangle passes the first tests.
    return intoCorner.x <= 0 || intoCorner.y <= 0 || Length(intoCorner / radii) <= 1;
}

Vec2 Mask::CornerRadii() const
{
    const Vec2 half = GetObject().Size() / 2.0f;
    return IsRound ? half : glm::min(Vec2(Radius), half);
}

} // namespace Engine
