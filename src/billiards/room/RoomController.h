#pragma once

#include "billiards/room/RoomData.h"
#include "engine/core/Callback.h"
#include "engine/task/Task.h"
#include "frame/instance/BaseController.h"

namespace Flutter
{
struct FlutterRoomInfo;
}

namespace Billiards
{

/// How much of the room's chat shows during a match.
enum class EnumChatType
{
    Close,
    One,
    Multiple,
};

/// What lies beneath the room overlay.
enum class EnumRoomOpenType
{
    UIRoomReady,
    UIGame,
};

/// Keeps the room model in step with the host, and speaks to the server about the room.
class RoomController : public QZFrame::BaseController<RoomController>
{
public:
    void Init() override;
    void Shutdown() override;

    /// Opens the overlay in this mode, or has it refresh itself.
    void OpenUI(EnumRoomOpenType type);
    void CloseUI();

    void InBackground();
    void InForebackground() {}

    Engine::Task<> SendEnterRoom(uint32_t roomId);
    /// Leaves the room on the server, and then ends the run.
    Engine::Task<> SendVexaQuitRoom();
    Engine::Task<> SendVexaTakeSeat(int32_t seatPos, Engine::Callback<> cb = {});
    /// The Billiards server has no request for this.
    void SendVexaLeaveSeat() {}
    void SendQuitRoom();
    void SendTapSeat(int32_t seatPos);
    void OpenMic(int32_t value);

    Billiards::RoomData RoomData;
    /// The host has been told that the room was entered.
    bool HasRecordEnterRoom = false;
    bool IsInRoom = false;
    EnumChatType CurChatType = EnumChatType::One;
    EnumRoomOpenType RoomOpenType = EnumRoomOpenType::UIRoomReady;

private:
    void OnFlutterQuitRoom();
    void OnFlutterCloseRoom();
    void OnFlutterSyncRoomInfo(const Flutter::FlutterRoomInfo& info);
};

} // namespace Billiards
