/*
 * Connects the server's pushes and the host's events with the shared room model. Both sides
 * rebuild the seat list from nothing, and each then emits its own event. SendEnterRoom sets the
 * flags and opens the room screen. The module is ended through EndModule, either after a quit
 * request or on the server's close push. Init registers the handlers and so has to come before any
 * push or host event, while Dispose removes them and clears the shared state.
 */
#include "ludo/room/RoomController.h"

#include "frame/FrameMsg.h"
#include "frame/GameRun.h"
#include "frame/QZEntry.h"
#include "frame/audio/AudioMgr.h"
#include "frame/dialogs/QZLoading.h"
#include "frame/event/EventMgr.h"
#include "frame/lang/LanguageMgr.h"
#include "frame/log/QZLog.h"
#include "frame/ui/UIMgr.h"
#include "host/VexaToFlutterManager.h"
#include "ludo/game/GameController.h"
#include "ludo/game/LudoEvents.h"
#include "ludo/game/screens/UIToast.h"
#include "ludo/room/screens/UIRoom.h"
#include "net/tcp/NanoTcp.h"
#include "net/tcp/TcpHeartBeat.h"
#include "protocol/common/DisplayName.h"
#include "protocol/common/common.pb.h"
#include "protocol/ludo/ludoMessage.pb.h"
#include "room/RoomNotices.h"

namespace Ludo
{

using Flutter::FlutterEvent;
using PbBase::Command;
using QZFrame::EventMgr;
using QZFrame::QZEntry;
namespace Host = Flutter::VexaToFlutterManager;

namespace
{

void EndModule(const std::string& quitType)
{
    EventMgr::Emit(QZFrame::FrameMsg::EntryDispose, quitType);
}

// Both callers run this before the server has answered, so panels and sounds go without waiting
// for it.
void ClearStage()
{
    QZEntry::UI->CloseAll();
    QZEntry::Audio->StopAllSound();
}

void OnFlutterSyncRoomInfo(const Flutter::FlutterRoomInfo& info)
{
    RoomInfo& room = RoomController::RoomInfo;
    room.roomId = info.roomId;
    room.roomName = info.roomName;
    room.hotNum = info.hotNum;
    room.userDic.clear();

    Pb::Ludo::LudoInputRoomInfo input;
    input.set_roomid(room.roomId);
    // Each seat goes into the model and into the message for the server; the message also keeps an
    // entry that Put turns away.
    for (const Flutter::FlutterRoomUserInfo& seat : info.userList)
    {
        RoomUserInfo user;
        user.ResolveMsgFromFlutter(seat);
        room.Put(std::move(user));

        Pb::Ludo::JVUserInfo& relayed = *input.add_userlist();
        relayed.set_uid(seat.userId);
        relayed.set_seatpos(static_cast<uint32_t>(seat.seatPos));
    }
    EventMgr::Emit(FlutterEvent::UpdateRoomInfo);

    // The server gets the seats only while we are in the room, the local user is on the list and
    // no game is playing; at other times only the model changes.
    if (RoomController::IsInRoom && room.Self() && !GameController::gameInfo.IsGamePlaying())
        QZEntry::Tcp->Input(Command::Ludo_Input_Room_Info, input);
}

void OnSyncRoomInfo(const Pb::Ludo::LudoSyncRoomInfo& msg)
{
    QZLog::LogLawnGreen("LudoSyncRoomInfo Receive");
    RoomInfo& room = RoomController::RoomInfo;
    // A message without a room id leaves the known one in place.
    if (msg.has_roomid())
        room.roomId = msg.roomid().value();

    room.userDic.clear();
    for (const Pb::Ludo::LudoUserInfo& member : msg.userinfo())
    {
        // A fresh entry takes only the id, name and seat from the server; what the host alone
        // supplies, such as the avatar, is back at its default.
        RoomUserInfo user;
        user.ResolveMsg(member);
        room.Put(std::move(user));
    }
    EventMgr::Emit(EnumSocketEvent::SyncRoomInfo);
}

void OnSyncKickHandler(const PbBase::SyncKick& /*msg*/)
{
    QZFrame::RoomNotices::ShowKicked();
}

void OnSyncRejectHandler(const PbBase::SyncReject& /*msg*/)
{
    QZLog::LogLawnGreen("OnSyncRejectHandler Receive");
    UIToast::Show(QZEntry::Lang->GetErrorCode("RejectedLogin"));
}

void OnSyncCloseHandler(const Pb::Ludo::LudoSyncCloseRoom& /*msg*/)
{
    QZLog::LogLawnGreen("OnSyncCloseHandler Receive");
    EndModule(Flutter::VexaQuitType::None);
}

void OnFlutterQuitRoom()
{
    // Ending the run first keeps a late answer from entering the room, as SendEnterRoom tests the
    // run again after its wait.
    QZFrame::GameRun::Quit();
    ClearStage();
    RoomController::SendVexaQuitRoom();
}

/// The server's close push is what ends the module.
void OnFlutterCloseRoom()
{
    ClearStage();
    QZEntry::Tcp->Input(Command::Ludo_Input_Close_Room, Pb::Ludo::LudoInputCloseRoom());
}

} // namespace

void RoomController::Init()
{
    OnSync();
    QZFrame::NanoNet::IgnoreCmdAry.Add(Command::Ludo_Input_Room_Info);
}

// Entry also calls this before the first Init, so it must work with nothing registered.
void RoomController::Dispose()
{
    OffSync();
    HasRecordEnterRoom = false;
    HasEnteredRoom = false;
    IsInRoom = false;
    RoomInfo.Clean();
}

// Each registration here needs its counterpart in OffSync, with the same command or the same
// handler.
void RoomController::OnSync()
{
    QZEntry::Tcp->OnSync(Command::Ludo_Sync_Room_Info, &OnSyncRoomInfo);
    QZEntry::Tcp->OnSync(Command::Sync_Kick, &OnSyncKickHandler);
    QZEntry::Tcp->OnSync(Command::Sync_Reject, &OnSyncRejectHandler);
    QZEntry::Tcp->OnSync(Command::Ludo_Sync_Close_Room, &OnSyncCloseHandler);
    EventMgr::On(FlutterEvent::SyncQuitRoom, &OnFlutterQuitRoom);
    EventMgr::On(FlutterEvent::SyncCloseRoom, &OnFlutterCloseRoom);
    EventMgr::On(FlutterEvent::SyncRoomInfo, &OnFlutterSyncRoomInfo);
}

void RoomController::OffSync()
{
    // The connection object may be gone, or not there yet, when the controllers are disposed.
    if (QZEntry::Tcp)
        for (const Command push :
             {Command::Ludo_Sync_Room_Info, Command::Sync_Kick, Command::Sync_Reject, Command::Ludo_Sync_Close_Room})
            QZEntry::Tcp->OffSync(push);
    EventMgr::Off(FlutterEvent::SyncQuitRoom, &OnFlutterQuitRoom);
    EventMgr::Off(FlutterEvent::SyncCloseRoom, &OnFlutterCloseRoom);
    EventMgr::Off(FlutterEvent::SyncRoomInfo, &OnFlutterSyncRoomInfo);
}

Engine::Task<> RoomController::SendEnterRoom(uint32_t roomId)
{
    // A run that is ending enters no room, not even one whose answer was on its way.
    if (!QZFrame::GameRun::IsLive())
        co_return;
    Pb::Ludo::LudoReqEnterRoom request;
    request.set_roomid(roomId);
    const auto reply = co_await QZEntry::Tcp->Call<Pb::Ludo::LudoRespEnterRoom>(Command::Ludo_Req_Enter_Room,
                                                                                Command::Ludo_Resp_Enter_Room, request);
    // The run may have ended during the wait, so it is tested a second time.
    if (!QZFrame::GameRun::IsLive())
        co_return;
    if (reply.errcode() != PbBase::OK)
    {
        QZFrame::RoomNotices::ShowEnterRoomFailure(reply.errcode());
        co_return;
    }

    // Set before the host is asked for the room, since a room update from the host is relayed only
    // when IsInRoom is true.
    IsInRoom = HasEnteredRoom = true;
    QZFrame::QZLoading::Close();
    QZEntry::UI->OpenUI<UIRoom>(QZFrame::UILayerType::Center);
    if (!QZEntry::IsFlutter())
        co_return;

    Host::GetRoomInfo();
    Host::GetUserInfo();
    // The exchange gives back the old value: false on the first entry, which is reported, and true
    // on a reconnection, which is not.
    if (!std::exchange(HasRecordEnterRoom, true))
        Host::SendEnterRoomSuccess(reply.isfirstenter());
}

Engine::Task<> RoomController::SendVexaQuitRoom()
{
    // A closing connection cancels the call; catching that lets the function reach EndModule all
    // the same.
    try
    {
        // On a connection already judged lost no answer would come, and the run ends at once.
        if (QZFrame::CanAwaitServer())
        {
            const auto reply = co_await QZEntry::Tcp->Call<Pb::Ludo::LudoRespQuitRoom>(
                Command::Ludo_Req_Quit_Room, Command::Ludo_Resp_Quit_Room, Pb::Ludo::LudoReqQuitRoom());
            QZLog::LogOrange(reply.errcode() == PbBase::OK
                                 ? "Vexa Quit Room ok"
                                 : "Vexa Quit Room error = " + std::string(PbBase::DisplayName(reply.errcode())));
        }
    }
    catch (const Engine::Cancelled&)
    {
        QZLog::LogOrange("The connection closed before the quit was answered");
    }
    EndModule(Flutter::VexaQuitType::None);
}

void RoomController::SendQuitRoom()
{
    // A run that is ending already has its way out.
    if (!QZFrame::GameRun::IsLive())
        return;
    // The host answers with SyncQuitRoom, and OnFlutterQuitRoom then calls SendVexaQuitRoom, so
    // both branches lead to the same request.
    if (QZEntry::IsFlutter())
        Host::QuitRoom(Flutter::VexaQuitType::VexaQuitRoom);
    else
        SendVexaQuitRoom();
}

Engine::Task<> RoomController::SendVexaTakeSeat(int32_t seatPos)
{
    Pb::Ludo::LudoReqTakeSeat request;
    request.set_seatid(static_cast<uint32_t>(seatPos));
    const auto reply = co_await QZEntry::Tcp->Call<Pb::Ludo::LudoRespTakeSeat>(Command::Ludo_Req_Take_Seat,
                                                                               Command::Ludo_Resp_Take_Seat, request);
    // A refusal passes silently, and the model is not changed here; its seats come from the two
    // room syncs.
    if (reply.errcode() == PbBase::OK)
        QZLog::LogOrange("Vexa LudoRespTakeSeat Ok");
}

Engine::Task<> RoomController::SendVexaLeaveSeat()
{
    const auto reply = co_await QZEntry::Tcp->Call<Pb::Ludo::LudoRespLeaveSeat>(
        Command::Ludo_Req_Leave_Seat, Command::Ludo_Resp_Leave_Seat, Pb::Ludo::LudoReqLeaveSeat());
    if (reply.errcode() == PbBase::OK)
        QZLog::LogOrange("Vexa LudoRespLeaveSeat Ok");
}

void RoomController::SendTapSeat(int32_t seatPos)
{
    Host::TapSeat(seatPos);
}

void RoomController::OpenMic(int32_t value)
{
    Host::OpenMic(value);
}

} // namespace Ludo
