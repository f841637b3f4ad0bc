/*
 * Ties a manager to the platform's low-memory signal: `OnCreate` subscribes, and `OnQuit` takes
 * the same subscription away before stopping the tasks. A subclass that overrides either hook has
 * to call this version too, as `FrameManager` does.
 */
#include "frame/BaseFrameComponent.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Object.h"

namespace QZFrame
{

void BaseFrameComponent::Shutdown()
{
    GetObject().Destroy();
}

void BaseFrameComponent::OnCreate()
{
    Engine::Use<Engine::Platform>().LowMemory.Add(this, &BaseFrameComponent::OnLowMemory);
}

void BaseFrameComponent::OnQuit()
{
    Engine::Use<Engine::Platform>().LowMemory.Remove(this, &BaseFrameComponent::OnLowMemory);
    StopTasks();
}

void BaseFrameComponent::OnLowMemory()
{
    Engine::Log::Info("Low memory reported...");
}

} // namespace QZFrame
