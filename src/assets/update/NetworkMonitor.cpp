/*
 * Compares the platform's reachability with the last sample every `sampleTime` seconds; a change
 * undone between two samples goes unnoticed.
 */
#include "assets/update/NetworkMonitor.h"

#include "engine/core/Time.h"

#include <utility>

namespace QZFrame::AssetBundlesTool
{

void NetworkMonitor::Restart()
{
    _time = Engine::Time::Now();
    _started = true;
}

void NetworkMonitor::OnStart()
{
    // The state at the start is the baseline, so it is not itself reported as a change.
    _reachability = Engine::Use<Engine::Platform>().Network;
    Restart();
}

void NetworkMonitor::OnUpdate()
{
    if (!_started || Engine::Time::Now() - _time < sampleTime)
        return;
    _time = Engine::Time::Now();
    const Engine::Reachability now = Engine::Use<Engine::Platform>().Network;
    if (std::exchange(_reachability, now) != now && listener)
        listener->OnReachablityChanged(now);
}

} // namespace QZFrame::AssetBundlesTool
