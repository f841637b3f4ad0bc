/*
 * Follows parent links to name an object's route, and expresses one object's position relative to
 * another.
 */
#include "frame/util/TransformUtility.h"

#include "engine/scene/Object.h"

std::string QZFrame::TransformUtility::GetRoute(const Engine::Object& transform, std::string_view splitter)
{
    // The root ends the recursion without a splitter, so C under B under A gives "A.B.C".
    if (!transform.Parent())
        return transform.Name();
    return GetRoute(*transform.Parent(), splitter).append(splitter).append(transform.Name());
}

Engine::Vec3 DefaultNamespace::PositionUtility::GetLocalPosition(const Engine::Object* parent,
                                                                 const Engine::Object* target)
{
    if (!target)
        return Engine::Vec3(0);
    if (!parent)
        return {target->WorldPosition(), target->WorldDepth()};
    // Depths are simply subtracted: 5 under a parent at 3 gives 2.
    return {parent->ToLocal(target->WorldPosition()), target->WorldDepth() - parent->WorldDepth()};
}
