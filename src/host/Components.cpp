/*
 * Registers this layer's component under the name that templates use.
 */
#include "host/Components.h"

#include "engine/content/ComponentRegistry.h"
#include "host/GameEntry.h"

namespace Flutter
{

void RegisterComponents()
{
    Engine::Use<Engine::ComponentRegistry>().Add<vexa2flutter::GameEntry>("GameEntry");
}

} // namespace Flutter
