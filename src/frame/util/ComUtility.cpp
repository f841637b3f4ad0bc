/*
 * Attaches objects without moving them in the world, and resets their placement in one of two
 * ways, depending on whether a canvas lies above them.
 */
#include "frame/util/ComUtility.h"

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"

namespace QZFrame::ComUtility
{

void AddChild(Engine::Object* target, Engine::Object* child)
{
    if (target && child)
        child->SetParent(target, Engine::Keep::World);
}

void Reset(Engine::Object* target)
{
    if (!target)
        return;
    if (target->GetAbove<Engine::Canvas>())
    {
        target->Stretch();
        return;
    }
    target->SetWorldPosition(Engine::Vec2(0));
    target->SetWorldRotation(0);
    target->SetLocalScale(1);
}

} // namespace QZFrame::ComUtility
