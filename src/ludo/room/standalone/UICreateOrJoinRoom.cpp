/*
 * Lets the user type a room number and enter that room; the number is parsed as it is typed and
 * used on the click.
 */
#include "ludo/room/standalone/UICreateOrJoinRoom.h"

#include "engine/core/Parse.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "ludo/room/RoomController.h"
#include "ludo/room/Session.h"

namespace Ludo
{

void UICreateOrJoinRoom::OnCreate()
{
    Instance = *this;
    Init();
}

void UICreateOrJoinRoom::Init()
{
    using Self = UICreateOrJoinRoom;
    auto& clicked = At<Engine::Button>("Root/Bg/btnJoinRoom").Clicked;
    auto& changed = At<Engine::InputField>("Root/Bg/InputJoinRoomId").Changed;
    // Removing first keeps one handler however often Init runs. With two, a single click would ask
    // to enter the room twice.
    clicked.Remove({this, &Self::OnBtnJoinRoomClicked});
    clicked.Add(this, &Self::OnBtnJoinRoomClicked);
    changed.Remove({this, &Self::OnInputJoinRoomIdValueChanged});
    changed.Add(this, &Self::OnInputJoinRoomIdValueChanged);
}

void UICreateOrJoinRoom::OnInputJoinRoomIdValueChanged(const std::string& value)
{
    // After "123", typing "12x" leaves 123. A typed 0 is accepted, and the click then falls back
    // to the session's room.
    _joinRoomId = Engine::ParseNumber<uint32_t>(Engine::Trim(value)).value_or(_joinRoomId);
}

void UICreateOrJoinRoom::OnBtnJoinRoomClicked()
{
    if (_joinRoomId == 0)
        _joinRoomId = Session::RoomId;
    // A reconnection enters the session's room.
    Session::RoomId = _joinRoomId;
    RoomController::SendEnterRoom(_joinRoomId);
}

} // namespace Ludo
