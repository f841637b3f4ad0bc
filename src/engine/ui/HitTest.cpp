/*
 * Finds the object under a screen point by walking the draw order from its end. The point is taken
 * into world space twice, since overlays are seen through the main camera and the rest through the
 * world camera. An overlay entry is searched down through its children, while another entry is
 * tested alone and must both listen and cover the point.
 */
#include "engine/ui/HitTest.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Visual.h"
#include "engine/scene/Object.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/PointerTarget.h"

namespace Engine
{
namespace
{

template <class Role, class Test>
bool AnyRunning(const Object& object, Test test)
{
    return std::ranges::any_of(object.Components(), [&](const Component& component) {
        // The role is an interface beside Component, so it takes a dynamic cast across the bases
        // to find it.
        const auto* role = dynamic_cast<const Role*>(&component);
        return role && component.IsRunning() && test(*role);
    });
}

bool Listens(const Object& object)
{
    return AnyRunning<PointerHandler>(object, [](const PointerHandler&) { return true; });
}

bool IsCovered(const Object& object, Vec2 point)
{
    return AnyRunning<PointerTarget>(object, [point](const PointerTarget& target) { return target.Covers(point); });
}

Object* HitInOverlay(Object& object, Vec2 point)
{
    // A flattened object would map every point to its pivot.
    if (!object.IsActive() || object.LocalScale().x == 0 || object.LocalScale().y == 0 ||
        AnyRunning<PointerGate>(object, [point](const PointerGate& gate) { return !gate.Admits(point); }))
        return nullptr;
    // Later children are asked first, and a hit among them wins over the object itself.
    for (size_t i = object.ChildCount(); i-- > 0;)
        if (Object* hit = HitInOverlay(object.Child(i), point))
            return hit;
    // A covering target stops the pointer even when nothing on the object listens; a listener
    // without one takes its local rectangle.
    const bool isHit =
        IsCovered(object, point) || (Listens(object) && object.LocalRect().Contains(object.ToLocal(point)));
    return isHit ? &object : nullptr;
}

} // namespace

Object* HitTest(DrawOrder& order, Vec2 screenPoint)
{
    const Vec2 overlayPoint = Camera::ViewOf(Camera::Main()).Inverse().Point(screenPoint);
    const Vec2 worldPoint = Camera::ViewOf(Camera::OfWorld()).Inverse().Point(screenPoint);
    const std::vector<DrawOrder::Entry>& entries = order.Collect();
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
    {
        if (entry->isOverlay)
        {
            if (Object* hit = HitInOverlay(*entry->object, overlayPoint))
                return hit;
        }
        else if (Listens(*entry->object) && IsCovered(*entry->object, worldPoint))
        {
            return entry->object;
        }
    }
    return nullptr;
}

Affine ViewOf(const Object& object)
{
    // Must choose the camera as HitTest does, or events would carry a position from the wrong
    // view.
    return Camera::ViewOf(object.GetAbove<Overlay>() ? Camera::Main() : Camera::OfWorld());
}

} // namespace Engine
