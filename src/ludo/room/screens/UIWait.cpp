/*
 * Builds the seats of the waiting screen and keeps them in step with the room. They are spawned
 * once, and later events only tell them to redraw or to show who is speaking. Once the layout has
 * settled, the screen reports the chat area and the places of the heads to the host, which draws
 * its chat list over this screen.
 */
#include "ludo/room/screens/UIWait.h"

#include "frame/event/EventMgr.h"
#include "host/FlutterEvent.h"
#include "ludo/game/LudoEvents.h"
#include "ludo/game/model/GameConfigData.h"
#include "ludo/game/support/Art.h"
#include "ludo/room/RoomController.h"
#include "ludo/room/screens/RoomSeatItem.h"
#include "room/Notch.h"

namespace Ludo
{

using QZFrame::EventMgr;
namespace HostReport = QZFrame::HostReport;

// The order matters: the seats are spawned under `_seatLayout`, and the notch fix moves widgets
// that `InitRoot` has found.
void UIWait::OnCreate()
{
    InitRoot();
    InitSeatView();
    InitEvent();
    RefreshIPXFix();
}

void UIWait::OnStart()
{
    SendPosListToFlutter();
}

void UIWait::InitRoot()
{
    _seatLayout = At("Widget/SeatLayout");
    _chatPos = At("Widget/ChatPos");
    _ruleTransform = At("Widget/Rule");
}

void UIWait::InitSeatView()
{
    // The player count is read once, at creation; with 4 players the positions run from 0 to 3.
    for (int32_t pos = 0; pos < RoomController::RoomInfo.gamePlayerCount; ++pos)
        _seats.emplace_back(Spawn("P_Room_UserItem", *_seatLayout).Add<RoomSeatItem>())->SeatPos = pos;
}

void UIWait::InitEvent()
{
    EventMgr::On(EnumSocketEvent::SyncRoomInfo, this, &UIWait::OnRoomInfoRefresh);
    EventMgr::On(Flutter::FlutterEvent::UpdateRoomInfo, this, &UIWait::OnRoomInfoRefresh);
    EventMgr::On(Flutter::FlutterEvent::SyncSpeakerList, this, &UIWait::SyncSpeakerListHandler);
}

void UIWait::RefreshIPXFix()
{
    const float top = -GameConfigData::IphoneXFixTopOffset;
    // The chat area gives way at both ends, the seats and the rules only at the top.
    QZFrame::MoveEdgesForNotch(*_chatPos, GameConfigData::IphoneXFixBottomOffset, top);
    QZFrame::MoveEdgesForNotch(*_seatLayout, 0, top);
    QZFrame::MoveEdgesForNotch(*_ruleTransform, 0, top);
}

void UIWait::OnRoomInfoRefresh()
{
    for (const auto& seat : _seats)
        seat->RefreshView();
}

void UIWait::SyncSpeakerListHandler(const std::vector<int32_t>& speakerList)
{
    for (const auto& seat : _seats)
        seat->RefreshSpeak(speakerList);
}

QZFrame::Corners UIWait::getMsgCorners() const
{
    return QZFrame::GetWorldCorners(*_chatPos);
}

Engine::Task<> UIWait::SendPosListToFlutter()
{
    // Corners read before the layout has run would tell the host the wrong places.
    co_await HostReport::WaitForLayout();
    HostReport::SendChatArea(getMsgCorners());

    std::vector<HostReport::Head> heads;
    heads.reserve(_seats.size());
    // Each head travels with its seat number, so its meaning does not rest on its place in the
    // list.
    for (const auto& seat : _seats)
        heads.push_back({seat->SeatPos, seat->GetObject().WorldPosition(), seat->GetHeadCorners()});
    HostReport::SendHeads(heads);
}

} // namespace Ludo
