/*
 * Sets the physics engine's bounce threshold: 0.01 for play, 1 on reset.
 */
#include "frame/util/ProjectSettings.h"

#include "engine/physics/Physics.h"

namespace QZFrame::ProjectSettings
{

void Init()
{
    Engine::Use<Engine::Physics>().SetBounceThreshold(0.01f);
}

void Reset()
{
    Engine::Use<Engine::Physics>().SetBounceThreshold(1);
}

} // namespace QZFrame::ProjectSettings
