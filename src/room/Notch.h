#pragma once

#include "engine/scene/Object.h"
#include "frame/util/AdapterUtils.h"

namespace QZFrame
{

/// On a notched screen, moves a rectangle's lower and upper edge up by these layout units. Elsewhere it does nothing.
inline void MoveEdgesForNotch(Engine::Object& object, float bottom, float top)
{
    if (!AdapterUtils::IsIphoneX())
        return;
    object.SetSize(object.Size() + Engine::Vec2(0, top - bottom));
    object.SetAnchoredPosition(object.AnchoredPosition() +
                               Engine::Vec2(0, Engine::Lerp(bottom, top, object.Pivot().y)));
}

} // namespace QZFrame
