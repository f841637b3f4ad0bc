#pragma once

#include "engine/task/Task.h"
#include "frame/BaseFrameComponent.h"

namespace QZFrame
{

/// While switched on, pings the server and keeps the server clock. When the connection is gone, or six pings in a row
/// go unanswered, it switches itself off and asks the user whether to reconnect.
class TcpHeartBeat : public FrameManager<TcpHeartBeat>
{
public:
    /// For a new connection, to which the unanswered pings of the last one are not charged.
    void StartHeartBeat();
    void StopHeartBeat() { isStartHeartBeat = false; }

    bool isStartHeartBeat = false;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    /// Seconds.
    static constexpr int32_t heatBeatInterval = 5;
    static constexpr int32_t lostTimeMax = 30;

    Engine::Task<> SendHeartBeat();
    /// Offers a live run to reconnect. The box closes once the connection is back by other means.
    static void ShowRelinkTip();

    /// Seconds since the last ping. The very first ping goes out at once.
    float _heatBeatTimer = heatBeatInterval;
    /// Seconds' worth of pings since the last answer.
    int32_t _sendPassTime = 0;
};

} // namespace QZFrame
