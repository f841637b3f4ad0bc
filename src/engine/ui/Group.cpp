/*
 * Fades a subtree by handing the draw list a default colour with the group's alpha, which SetAlpha
 * holds between 0 and 1.
 */
#include "engine/ui/Group.h"

#include "engine/content/Attributes.h"
#include "engine/render/DrawList.h"

#include <algorithm>

namespace Engine
{

void Group::SetAlpha(float alpha)
{
    _alpha = std::clamp(alpha, 0.0f, 1.0f);
}

void Group::Configure(const Attributes& attributes)
{
    SetAlpha(attributes.Float("alpha", 1));
    Blocks = attributes.Flag("blocks", true);
}

void Group::Prepare(DrawList& list)
{
    list.Tint(Color{}.WithAlpha(_alpha));
}

} // namespace Engine
