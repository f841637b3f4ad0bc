#pragma once

#include "engine/task/Task.h"
#include "frame/instance/BaseController.h"

#include <string>
#include <vector>

namespace PbBase
{
class RespAuth;
}
namespace Pb::Billiards
{
class RespCreateRoom;
class RespEnterRoom;
class RespGameStart;
class RespQuitRoom;
class RespTakeSeat;
} // namespace Pb::Billiards

namespace Billiards
{

class Ball;

/// The one gateway to the game server: requests, inputs, and the table of push handlers.
class SocketController : public QZFrame::BaseController<SocketController>
{
public:
    void Init() override;
    void Shutdown() override;

    // Each gives the reply whatever its code. When the connection closes first, nothing after the await runs.
    static Engine::Task<PbBase::RespAuth> CallAuth(const std::string& token);
    static Engine::Task<Pb::Billiards::RespCreateRoom> CallCreateRoom(const std::string& name,
                                                                      const std::string& password);
    static Engine::Task<Pb::Billiards::RespEnterRoom> CallEnterRoom(int32_t roomId);
    static Engine::Task<Pb::Billiards::RespTakeSeat> CallTakeSeat(int32_t seatId);
    static Engine::Task<Pb::Billiards::RespGameStart> CallGameStart();
    static Engine::Task<Pb::Billiards::RespQuitRoom> CallQuitRoom(int32_t roomId, int32_t uid);
    /// The Billiards server has no request for this.
    static void CallLeaveSeat() {}

    // Angles are degrees, power goes from 0 to 1, and positions are world units.
    static void InputSelect(float power, float angle);
    static void InputHit(float power, float angle, int32_t ring);
    static void InputInit(const std::vector<Ball*>& tableBalls, const Ball& whiteBall, float angle, float power);
    static void InputCueBallMove(float x, float y);
    static void InputCueBallOver(float x, float y);
    static void InputHitResult(const std::vector<Ball*>& tableBalls, const Ball& whiteBall,
                               const std::vector<Ball*>& holeBalls, int32_t ring, int32_t hitResult, float angle,
                               float power);
    static void InputCloseRoom();

private:
    static void IgnoreCmdLog();
    // SocketController.Pushes.cpp
    static void OnSync();
    static void OffSync();
};

} // namespace Billiards
