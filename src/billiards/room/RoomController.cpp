/*
 * Follows the host's room events and carries out entering, seating and quitting on the server. The
 * host's list is reduced to one user a seat, stored in RoomData and, under conditions, passed on
 * to the server. IsInRoom gates that passing on: SendEnterRoom raises it after a successful reply,
 * and InBackground and Shutdown lower it. The requests are coroutines, so the run or the
 * connection can end while one waits.
 */
#include "billiards/room/RoomController.h"

#include "billiards/game/BilliardsEvents.h"
#include "billiards/game/GameController.h"
#include "billiards/room/RoomReadyController.h"
#include "billiards/room/Session.h"
#include "billiards/room/SocketController.h"
#include "billiards/room/screens/UIRoom.h"
#include "billiards/room/standalone/CreateOrJoinRoomController.h"
#include "frame/FrameMsg.h"
#include "frame/GameRun.h"
#include "frame/QZEntry.h"
#include "frame/audio/AudioMgr.h"
#include "frame/dialogs/QZLoading.h"
#include "frame/dialogs/QZTips.h"
#include "frame/entry/EntryBase.h"
#include "frame/event/EventMgr.h"
#include "frame/lang/LanguageMgr.h"
#include "frame/log/QZLog.h"
#include "frame/ui/UIMgr.h"
#include "host/FlutterRecords.h"
#include "host/VexaToFlutterManager.h"
#include "net/tcp/NanoTcp.h"
#include "net/tcp/TcpHeartBeat.h"
#include "protocol/billiards/billiardsMessage.pb.h"
#include "room/RoomNotices.h"

#include <algorithm>
#include <vector>

namespace Billiards
{

namespace Host = Flutter::VexaToFlutterManager;
using Flutter::FlutterEvent;
using QZFrame::EventMgr;
using QZFrame::QZEntry;

namespace
{

void CloseEverything()
{
    QZEntry::UI->CloseAll();
    GameController::Instance().CloseUI();
    QZEntry::Audio->StopAllSound();
}

/// The host's list with one user for each seat, so that a seat listed twice spoils nothing else. Of two users on a
/// seat the local user stays, and otherwise the later one. Any number of users can be without a seat.
std::vector<Flutter::FlutterRoomUserInfo> OneUserEachSeat(const std::vector<Flutter::FlutterRoomUserInfo>& list)
{
    std::vector<Flutter::FlutterRoomUserInfo> kept;
    for (const Flutter::FlutterRoomUserInfo& entry : list)
    {
        // A negative seat skips the search, so users without a seat do not displace one another.
        const auto held = entry.seatPos < 0
                              ? kept.end()
                              : std::ranges::find(kept, entry.seatPos, &Flutter::FlutterRoomUserInfo::seatPos);
        if (held == kept.end())
        {
            kept.push_back(entry);
            continue;
        }
        const bool keepHeld = Session::IsLocalUser(held->userId);
        QZLog::Warn("Skipped user {} on seat {}, which the host also gives to user {}",
                    keepHeld ? entry.userId : held->userId, entry.seatPos, keepHeld ? held->userId : entry.userId);
        // Replaces in place, so the list keeps its order. If user 7 and then user 9 are given seat
        // 2, user 9 ends up there, unless 7 is the local user.
        if (!keepHeld)
            *held = entry;
    }
    return kept;
}

} // namespace

// Each subscription here has its counterpart in Shutdown, with the same event, object and handler;
// a new one needs both.
void RoomController::Init()
{
    EventMgr::On(FlutterEvent::SyncQuitRoom, this, &RoomController::OnFlutterQuitRoom);
    EventMgr::On(FlutterEvent::SyncCloseRoom, this, &RoomController::OnFlutterCloseRoom);
    EventMgr::On(FlutterEvent::SyncRoomInfo, this, &RoomController::OnFlutterSyncRoomInfo);
    QZFrame::NanoNet::IgnoreCmdAry.Add(PbBase::Command::Billiard_Input_Room_Info);
}

void RoomController::Shutdown()
{
    HasRecordEnterRoom = IsInRoom = false;
    EventMgr::Off(FlutterEvent::SyncQuitRoom, this, &RoomController::OnFlutterQuitRoom);
    EventMgr::Off(FlutterEvent::SyncCloseRoom, this, &RoomController::OnFlutterCloseRoom);
    EventMgr::Off(FlutterEvent::SyncRoomInfo, this, &RoomController::OnFlutterSyncRoomInfo);
    RoomData.Clean();
}

void RoomController::OpenUI(EnumRoomOpenType type)
{
    // Stored before the overlay is opened or switched on again, so that it finds the new mode.
    RoomOpenType = type;
    if (UIRoom* overlay = QZEntry::UI->GetUIObj<UIRoom>())
    {
        // It rebuilds its state whenever it is switched on.
        overlay->GetObject().SetActive(false);
        overlay->GetObject().SetActive(true);
    }
    else
    {
        QZEntry::UI->OpenUI<UIRoom>(QZFrame::UILayerType::Center);
    }
    EventMgr::Emit(EnumEventUI::UIRoomRefresh);
}

void RoomController::CloseUI()
{
    QZEntry::UI->CloseUI<UIRoom>();
}

// OnSyncGameInfo later looks at this mode to decide whether the shown table is kept or replaced.
// While IsInRoom is false, host room lists are stored but not passed on to the server.
void RoomController::InBackground()
{
    GameController::Instance().InputResultWithOfflinePlayer = EnumInputResultWithOfflinePlayer::CannotInput;
    IsInRoom = false;
}

Engine::Task<> RoomController::SendEnterRoom(uint32_t roomId)
{
    // A run that is ending enters no room, not even one whose answer was on its way.
    if (!QZFrame::GameRun::IsLive())
        co_return;
    const auto reply = co_await SocketController::CallEnterRoom(static_cast<int32_t>(roomId));
    if (!QZFrame::GameRun::IsLive())
        co_return;
    if (reply.errcode() != PbBase::OK)
        co_return QZFrame::RoomNotices::ShowEnterRoomFailure(reply.errcode());

    QZFrame::EntryBase::Process = QZFrame::LoadingProcess::None;
    // Set before the host is asked for the room below, because OnFlutterSyncRoomInfo passes a list
    // on only while this is true.
    IsInRoom = true;
    QZFrame::QZLoading::Close();
    RoomReadyController::Instance().OpenUI();
    CreateOrJoinRoomController::Instance().CloseUI();
    if (!QZEntry::IsFlutter())
        co_return;
    Host::GetRoomInfo();
    // The flag is read and raised in one step, so entering again does not report a second time.
    // Shutdown lowers it.
    if (!std::exchange(HasRecordEnterRoom, true))
        Host::SendEnterRoomSuccess(reply.isfirstenter());
}

Engine::Task<> RoomController::SendVexaQuitRoom()
{
    // Without a connection, or on one already judged lost, no reply would come and the run would never end; nor when
    // the connection is lost, with the app's pause say, before the reply.
    if (const auto roomId = static_cast<int32_t>(RoomData.RoomId); roomId > 0 && QZFrame::CanAwaitServer())
    {
        // A cancelled request must not escape, or the dispose event at the end would be left out
        // and the run would stay open.
        try
        {
            const auto reply =
                co_await SocketController::CallQuitRoom(roomId, static_cast<int32_t>(Session::User.userId));
            // Runs whether the server agreed or refused. The room id drops to 0, so a repeated
            // call goes straight to the dispose event.
            RoomData.Reset();
            if (reply.errcode() == PbBase::OK)
            {
                RoomReadyController::Instance().CloseUI();
                CreateOrJoinRoomController::Instance().OpenUI();
            }
            QZLog::LogOrange(reply.errcode() == PbBase::OK ? "Vexa Quit Room ok" : "Vexa Quit Room error");
        }
        catch (const Engine::Cancelled&)
        {
            QZLog::LogOrange("The connection closed before the quit was answered");
        }
    }
    EventMgr::Emit(QZFrame::FrameMsg::EntryDispose, std::string(Flutter::VexaQuitType::None));
}

Engine::Task<> RoomController::SendVexaTakeSeat(int32_t seatPos, Engine::Callback<> cb)
{
    // The callback runs only after the server grants the seat. A refusal shows the error text as a
    // tip and ends the coroutine without calling it.
    const auto reply = co_await SocketController::CallTakeSeat(seatPos);
    if (reply.errcode() != PbBase::OK)
        co_return QZFrame::QZTips::Show(QZEntry::Lang->GetErrorCode(reply.errcode()));
    QZLog::LogOrange("Vexa TakeSeat Ok");
    cb();
}

void RoomController::SendQuitRoom()
{
    // A run that is ending already has its way out.
    if (!QZFrame::GameRun::IsLive())
        return;
    // Under the host nothing goes to the server yet: OnFlutterQuitRoom does that when the host's
    // quit event arrives.
    if (QZEntry::IsFlutter())
        Host::QuitRoom(Flutter::VexaQuitType::VexaQuitRoom);
    else
        SendVexaQuitRoom();
}

void RoomController::SendTapSeat(int32_t seatPos)
{
    Host::TapSeat(seatPos);
}

void RoomController::OpenMic(int32_t value)
{
    Host::OpenMic(value);
}

void RoomController::OnFlutterQuitRoom()
{
    QZFrame::GameRun::Quit();
    CloseEverything();
    SendVexaQuitRoom();
}

// The dispose event is not emitted here. OnSyncCloseHandler emits it when the server's close push
// arrives.
void RoomController::OnFlutterCloseRoom()
{
    CloseEverything();
    SocketController::InputCloseRoom();
}

void RoomController::OnFlutterSyncRoomInfo(const Flutter::FlutterRoomInfo& info)
{
    // AddUserData throws on a taken seat, so the list is reduced before the loop below can meet a
    // duplicate.
    const auto seats = OneUserEachSeat(info.userList);
    RoomData.RoomId = info.roomId;
    RoomData.RoomName = info.roomName;
    RoomData.HotNum = info.hotNum;
    RoomData.displayMessage = info.displayMessage;
    RoomData.ClearUserData();

    Pb::Billiards::InputRoomInfo relay;
    relay.set_roomid(info.roomId);
    for (const Flutter::FlutterRoomUserInfo& seat : seats)
    {
        RoomUserData user;
        user.ResolveMsgFromFlutter(seat);
        RoomData.AddUserData(user);
        Pb::Billiards::JVUserInfo& relayed = *relay.add_userlist();
        relayed.set_uid(seat.userId);
        // A user without a seat goes out as a large number: -1 becomes 4294967295.
        relayed.set_seatpos(static_cast<uint32_t>(seat.seatPos));
    }
    EventMgr::Emit(FlutterEvent::UpdateRoomInfo);
    // The server gets the list only while the client is in the room, the local user is on the
    // list, with or without a seat, and no match has started.
    if (IsInRoom && RoomData.Self && !GameController::Instance().GameData.IsGameStart())
        QZEntry::Tcp->Input(PbBase::Command::Billiard_Input_Room_Info, relay);
}

} // namespace Billiards
