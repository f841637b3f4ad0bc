/*
 * Works out from a component's flags and its object whether it runs, and calls the enable or
 * disable hook only when that answer flips.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace Engine
{

void Component::SetEnabled(bool enabled)
{
    _enabled = enabled;
    UpdateRunning();
}

void Component::Destroy()
{
    Use<World>().Doom(*this);
}

void Component::RequestLayout()
{
    if (!std::exchange(_needsLayout, true))
        Use<World>().QueueLayout(*this);
}

void Component::Create()
{
    _created = true;
    Guard([this] { OnCreate(); });
    UpdateRunning();
}

void Component::UpdateRunning()
{
    const bool running = _created && !_destroyed && _enabled && _object->IsActiveInTree();
    // The new state is stored before the hook runs, so a hook that calls SetEnabled is compared
    // with it.
    if (std::exchange(_running, running) != running)
        Guard([&] { running ? OnEnable() : OnDisable(); });
}

} // namespace Engine
