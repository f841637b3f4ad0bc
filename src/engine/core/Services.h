#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

namespace Engine
{

/// A service that takes part in the frame loop.
class System
{
public:
    virtual ~System() = default;

    /// After the host's texts, before the fixed steps.
    virtual void OnInput() {}
    /// After each round of fixed updates.
    virtual void OnFixedStep() {}
    /// After the updates, before the routines.
    virtual void OnAnimate() {}
    /// After destruction and the last starts, before drawing.
    virtual void OnFrameEnd() {}
    virtual void OnPause(bool /*paused*/) {}
};

/// Runs `action` when the runtime shuts down, after every object and task is gone; the latest is run first.
/// This is how a static is made fresh for the next run in the same process.
void AtShutdown(std::function<void()> action);

/// Keeps something alive that was dropped while it may still be running.
void KeepUntilFrameEnd(std::shared_ptr<const void> kept);

namespace Services
{

template <class T>
inline T* Instance = nullptr;

/// In order of first use.
std::vector<System*>& Systems();
void ReleaseKept();
void Shutdown();

} // namespace Services

/// The one `T` of this run, created on first use and destroyed at shutdown. Main thread only.
template <class T>
T& Use()
{
    if (!Services::Instance<T>)
    {
        T* service = Services::Instance<T> = new T;
        if constexpr (std::derived_from<T, System>)
            Services::Systems().push_back(service);
        AtShutdown([service] {
            if constexpr (std::derived_from<T, System>)
                std::erase(Services::Systems(), service);
            delete service;
            Services::Instance<T> = nullptr;
        });
    }
    return *Services::Instance<T>;
}

} // namespace Engine
