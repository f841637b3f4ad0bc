/*
 * Holds what must be released at the end of a frame or of the run, and works through both lists
 * from the back.
 */
#include "engine/core/Services.h"

#include "engine/core/Log.h"

namespace Engine
{
namespace
{

std::vector<std::function<void()>> shutdownActions;
std::vector<std::shared_ptr<const void>> keptThings;

} // namespace

void AtShutdown(std::function<void()> action)
{
    shutdownActions.push_back(std::move(action));
}

void KeepUntilFrameEnd(std::shared_ptr<const void> kept)
{
    keptThings.push_back(std::move(kept));
}

std::vector<System*>& Services::Systems()
{
    static std::vector<System*> systems;
    return systems;
}

void Services::ReleaseKept()
{
    // One at a time: a destructor may keep something else.
    while (!keptThings.empty())
    {
        // Taken off the list first and destroyed at the end of this pass, when the vector may
        // safely grow again.
        const auto last = std::move(keptThings.back());
        keptThings.pop_back();
    }
}

void Services::Shutdown()
{
    ReleaseKept();
    while (!shutdownActions.empty())
    {
        const auto action = std::move(shutdownActions.back());
        shutdownActions.pop_back();
        // An action that throws is logged, and the remaining ones still run.
        Guard(action);
        ReleaseKept();
    }
}

} // namespace Engine
