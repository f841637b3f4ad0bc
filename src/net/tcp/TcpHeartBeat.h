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
    /// For a connection that is closing, or that the game no longer needs.
    void StopHeartBeat();
    /// Whether it has found the present connection lost since the last `StartHeartBeat` or `StopHeartBeat`.
    bool HasGivenUp() const { return _hasGivenUp; }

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
    /// Switches off, judging the connection lost, and offers to reconnect.
    void GiveUp(const char* reason);
    /// Offers a live run to reconnect. The box closes once the connection is back by other means.
    static void ShowRelinkTip();

    /// Seconds since the last ping. The very first ping goes out at once.
    float _heatBeatTimer = heatBeatInterval;
    /// Seconds' worth of pings since the last answer.
    int32_t _sendPassTime = 0;
    bool _hasGivenUp = false;
};

/// Whether an answer to a request sent now on the game server's connection can be waited for: the connection is open,
/// the heartbeat has not given up on it, and no reconnection is under way to replace it. On a connection judged lost,
/// nothing would end the wait.
bool CanAwaitServer();

} // namespace QZFrame
