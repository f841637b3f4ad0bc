#include "engine/Components.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Animation.h"

namespace Engine
{

void RegisterComponents()
{
    ComponentRegistry& registry = Use<ComponentRegistry>();
    registry.Add<Animation>("Animation");
    registry.Add<Body>("Body");
    registry.Add<BoxCollider>("BoxCollider");
    registry.Add<CircleCollider>("CircleCollider");
    registry.Add<EdgeCollider>("EdgeCollider");
    registry.Add<PolygonCollider>("PolygonCollider");
}

} // namespace Engine
