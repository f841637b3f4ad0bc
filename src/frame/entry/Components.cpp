/*
 * Registers the frame entry component under the name that content uses for it.
 */
#include "frame/entry/Components.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Services.h"
#include "frame/QZEntry.h"

namespace QZFrame
{

void RegisterEntryComponents()
{
    Engine::Use<Engine::ComponentRegistry>().Add<QZEntry>("QZEntry");
}

} // namespace QZFrame
