#pragma once

#include "engine/platform/Platform.h"
#include "engine/scene/Component.h"

namespace QZFrame::AssetBundlesTool
{

class INetworkMonitorListener
{
public:
    virtual void OnReachablityChanged(Engine::Reachability reachability) = 0;

protected:
    ~INetworkMonitorListener() = default;
};

/// Samples the reachability and reports each change that it sees.
class NetworkMonitor : public Engine::Component
{
public:
    void Restart();
    void Stop() { _started = false; }

    /// Whoever sets it takes it away again before going.
    INetworkMonitorListener* listener = nullptr;
    /// Seconds.
    float sampleTime = 0.5f;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    Engine::Reachability _reachability = Engine::Reachability::None;
    /// Game time of the last sample.
    double _time = 0;
    bool _started = false;
};

} // namespace QZFrame::AssetBundlesTool
