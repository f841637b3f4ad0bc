#include "engine/Components.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/tween/Animation.h"

namespace Engine
{

void RegisterComponents()
{
    ComponentRegistry& registry = Use<ComponentRegistry>();
    registry.Add<Animation>("Animation");
}

} // namespace Engine
