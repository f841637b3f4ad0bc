/*
 * Runs the lobby's two ways into a room. The input fields write into members as their text
 * changes, and the buttons send those members, not the fields. Both ways wait for the server's
 * answer, and on OK they record the room in the session and swap the lobby for the ready screen.
 * Any other error code leaves the lobby open.
 */
#include "billiards/room/standalone/UICreatOrJoinRoom.h"

#include "billiards/game/support/StringUtility.h"
#include "billiards/room/RoomController.h"
#include "billiards/room/RoomReadyController.h"
#include "billiards/room/Session.h"
#include "billiards/room/SocketController.h"
#include "billiards/room/standalone/CreateOrJoinRoomController.h"
#include "engine/core/Parse.h"
#include "engine/core/Random.h"
#include "engine/ui/InputField.h"
#include "frame/GameRun.h"
#include "frame/log/QZLog.h"
#include "protocol/billiards/billiardsMessage.pb.h"
#include "room/RoomNotices.h"

namespace Billiards
{
namespace
{

// Top of the range for a join without a number: 1 + Below(999) gives 1 to 999, so 0 stays free to
// mean no room.
constexpr int HighestRandomRoom = 999;

void KeepUnlessEmpty(std::string& value, const std::string& text)
{
    if (!text.empty())
        value = text;
}

/// A run that has begun to end meanwhile goes to no room.
void GoToRoom()
{
    if (!QZFrame::GameRun::IsLive())
        return;
    RoomReadyController::Instance().OpenUI();
    CreateOrJoinRoomController::Instance().CloseUI();
}

} // namespace

void UICreatOrJoinRoom::OnCreate()
{
    using Self = UICreatOrJoinRoom;
    OnClick("Root/Bg/btnCreatRoom", &Self::OnBtnCreatRoomClicked);
    OnClick("Root/Bg/btnJoinRoom", &Self::OnBtnJoinRoomClicked);
    At<Engine::InputField>("Root/Bg/InputRoomName").Changed.Add(this, &Self::OnInputRoomNameValueChanged);
    At<Engine::InputField>("Root/Bg/InputRoomPassword").Changed.Add(this, &Self::OnInputRoomPasswordValueChanged);
    At<Engine::InputField>("Root/Bg/InputJoinRoomId").Changed.Add(this, &Self::OnInputJoinRoomIdValueChanged);
    At<Engine::InputField>("Root/Bg/InputJoinRoomPassword")
        .Changed.Add(this, &Self::OnInputJoinRoomPasswordValueChanged);
}

void UICreatOrJoinRoom::OnStart()
{
    SetText("Root/Bg/user/name", StringUtility::EmojiName(Session::User.nickName));
}

Engine::Task<> UICreatOrJoinRoom::OnBtnCreatRoomClicked()
{
    const auto reply = co_await SocketController::CallCreateRoom(_roomName, _roomPassword);
    // The room data takes the number from any answer, the session only from one with OK.
    RoomController::Instance().RoomData.RoomId = reply.roomid();
    if (reply.errcode() != PbBase::OK)
        co_return;
    Session::RoomId = reply.roomid();
    GoToRoom();
}

Engine::Task<> UICreatOrJoinRoom::OnBtnJoinRoomClicked()
{
    // 0 means that no number was entered, and a random room is asked for.
    const int32_t roomId = _joinRoomId != 0 ? _joinRoomId : 1 + Engine::Random::Below(HighestRandomRoom);
    // A reconnection while the answer is on its way enters this room. One that the server refuses is not the session's,
    // which stays in the lobby with no room, as it was. One answer ends every join that waits for it.
    Session::RoomId = static_cast<uint32_t>(roomId);
    Pb::Billiards::RespEnterRoom reply;
    try
    {
        reply = co_await SocketController::CallEnterRoom(roomId);
    }
    catch (const Engine::Cancelled&)
    {
        // A cancelled wait brings no answer, so the session keeps the number set above; only a
        // refusal puts it back to 0.
        QZLog::Error("RespEnterRoom = null");
        co_return;
    }
    if (reply.errcode() == PbBase::OK)
        co_return GoToRoom();
    Session::RoomId = 0;
    QZFrame::RoomNotices::ShowEnterRoomFailure(reply.errcode());
}

void UICreatOrJoinRoom::OnInputRoomNameValueChanged(const std::string& text)
{
    KeepUnlessEmpty(_roomName, text);
}

void UICreatOrJoinRoom::OnInputRoomPasswordValueChanged(const std::string& text)
{
    KeepUnlessEmpty(_roomPassword, text);
}

void UICreatOrJoinRoom::OnInputJoinRoomIdValueChanged(const std::string& text)
{
    // Text that does not parse leaves the number alone: after "12" and then an emptied field, a
    // join still asks for room 12. Entering "0" brings back the random choice.
    _joinRoomId = Engine::ParseNumber<int32_t>(text).value_or(_joinRoomId);
}

void UICreatOrJoinRoom::OnInputJoinRoomPasswordValueChanged(const std::string& text)
{
    KeepUnlessEmpty(_joinRoomPassword, text);
}

} // namespace Billiards
