/*
 * Drives one run of the engine: sets up the services, advances them frame by frame and takes them
 * down again. A frame hands out the queued texts, runs the fixed steps, updates, animation,
 * routines and late updates, and leaves destruction and scene loads until those have returned.
 * Other threads reach it through the inbox, which a mutex guards. Once `_quit` is set it stays
 * set, and frames then do no more than pass real time.
 */
#include "engine/scene/Runtime.h"

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

#include <atomic>

namespace Engine
{
namespace
{

/// A frame within this many steps of a whole number counts as whole, so that a display's jitter does not alternate
/// between no step and two.
constexpr double StepJitter = 0.1;

std::atomic<bool> running = false;

template <class Phase>
void ForEachSystem(Phase phase)
{
    // By index: a phase may be the first to use another system.
    for (size_t i = 0; i < Services::Systems().size(); ++i)
        Guard([&] { std::invoke(phase, *Services::Systems()[i]); });
}

} // namespace

Runtime::Runtime(const RuntimeOptions& options)
{
    // Claims the process in one atomic step. It stands outside the `try`, so a refused second
    // instance does not shut down the one that is running.
    if (running.exchange(true))
        throw std::logic_error("The module is already running in this process");
    try
    {
        Log::Clear();
        Use<World>();
        Use<Settings>().Load(options.contentFolder / "common" / "settings.conf", options.settings);

        Platform& platform = Use<Platform>();
        platform.ContentFolder = options.contentFolder;
        platform.DataFolder = options.dataFolder;
        platform.ScreenSize = options.screenSize;
        if (options.host)
            platform.Host = options.host;

        Use<Content>().Open(options.contentFolder);
        if (options.seed)
            Random::Seed(*options.seed);
    }
    catch (...)
    {
        // A constructor that throws gets no destructor call, so whatever was set up is taken down
        // here and `running` is released for another attempt.
        Shutdown();
        throw;
    }
}

Runtime::~Runtime()
{
    Quit();
    Shutdown();
}

void Runtime::Shutdown()
{
    // Objects go while the services still exist, since their destroy hooks may use them.
    Use<World>().DestroyEverything();
    Tasks::StopAll();
    Services::Shutdown();
    running = false;
}

void Runtime::Frame(double seconds)
{
    // NaN and infinity count as 0, as does a negative time.
    seconds = std::isfinite(seconds) ? std::max(seconds, 0.0) : 0;
    Time::Pass(seconds);
    if (_paused || _quit)
        return;
    Time::BeginFrame(seconds);

    World& world = Use<World>();
    world.RunStarts();
    DeliverMessages();
    ForEachSystem(&System::OnInput);
    RunFixedSteps();
    world.RunUpdates();
    ForEachSystem(&System::OnAnimate);
    Tasks::ResumeDue(Tasks::Phase::Routines);
    world.RunLateUpdates();
    world.CompleteLayout();
    Tasks::ResumeDue(Tasks::Phase::EndOfFrame);

    world.RunDestruction();
    Use<Scenes>().RunPendingLoads();
    Services::ReleaseKept();
    Tasks::Sweep();
    // Starts what a scene load has just brought in, so that it is started before this frame is
    // drawn.
    world.RunStarts();
    ForEachSystem(&System::OnFrameEnd);
    world.ResolveLayout();
}

void Runtime::RunFixedSteps()
{
    const double steps = Time::Delta() / Time::FixedStep;
    const double whole = std::round(steps);
    // With 1.95 steps, `whole` is 2 and the gap 0.05, so 2 are owed; with 1.5 the gap is 0.5, so
    // 1.5 are owed and the half is carried over. The test for `whole >= 1` keeps a very short
    // frame of 0.04 steps from being rounded away to nothing.
    _stepsOwed += whole >= 1 && std::abs(steps - whole) < StepJitter ? whole : steps;
    for (; _stepsOwed >= 1; _stepsOwed -= 1)
    {
        Use<World>().RunFixedUpdates();
        ForEachSystem(&System::OnFixedStep);
    }
}

void Runtime::Post(std::string objectName, std::string method, std::string text)
{
    const std::lock_guard lock(_inboxMutex);
    _inbox.push_back({std::move(objectName), std::move(method), std::move(text)});
}

void Runtime::DeliverMessages()
{
    std::vector<Message> messages;
    {
        const std::lock_guard lock(_inboxMutex);
        // Takes the whole inbox and lets go of the lock before any handler runs, so a handler may
        // call `Post` without deadlock; its text waits for the next delivery.
        messages.swap(_inbox);
    }
    for (const Message& message : messages)
        Guard([&] { Use<World>().Deliver(message.objectName, message.method, message.text); });
}

void Runtime::SetPaused(bool paused)
{
    if (_quit || std::exchange(_paused, paused) == paused)
        return;
    // What was said in the background is heard before the return to the foreground.
    if (!paused)
        DeliverMessages();
    ForEachSystem([paused](System& system) { system.OnPause(paused); });
    Use<World>().NotifyPause(paused);
}

void Runtime::SetFocused(bool focused)
{
    if (!_quit && std::exchange(Use<Platform>().HasFocus, focused) != focused)
        Use<World>().NotifyFocus(focused);
}

void Runtime::Resize(Vec2 screenSize)
{
    Platform& platform = Use<Platform>();
    // A size below one pixel either way is ignored and not stored, and an unchanged one emits
    // nothing.
    if (screenSize.x >= 1 && screenSize.y >= 1 && std::exchange(platform.ScreenSize, screenSize) != screenSize)
        Guard([&] { platform.Resized.Emit(); });
}

void Runtime::ReportLowMemory()
{
    Guard([] { Use<Platform>().LowMemory.Emit(); });
    Use<Content>().ReleaseUnused();
}

void Runtime::Quit()
{
    // Set before the texts go out, so a handler that calls `Quit` again returns at once.
    if (std::exchange(_quit, true))
        return;
    // What was said before the quit is heard before it, even in the background, where no frame delivers it.
    DeliverMessages();
    Use<World>().NotifyQuit();
}

} // namespace Engine
