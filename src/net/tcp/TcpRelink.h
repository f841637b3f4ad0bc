#pragma once

#include "frame/BaseFrameComponent.h"

namespace QZFrame
{

/// Reopens the connection every two seconds behind a spinner. Success is announced as `FrameMsg::TcpRelinked`; it is
/// then for the game to authenticate again.
class TcpRelink : public FrameManager<TcpRelink>
{
public:
    /// Harmless while running, and does nothing unless the run is live.
    void StartRelink();
    void StopRelink();
    bool IsRelinking() const { return _isStartRelink; }

    /// Tells the user of a live run that the server cannot be reached. Either button ends the game with
    /// "TcpConnectError". The box closes if the connection comes back after all.
    static void ShowGiveUpBox();

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    /// It gives up once the count of attempts exceeds this.
    static constexpr int32_t reconnectMaxCount = 15;
    /// Seconds.
    static constexpr int32_t relinkInterval = 2;

    void OnTcpConnectSuccess();

    bool _isStartRelink = false;
    int32_t _reconnectCount = 0;
    /// Seconds since the last attempt.
    float _relinkTimer = 0;
};

} // namespace QZFrame
