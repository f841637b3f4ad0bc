/*
 * Fills the ready screen with one seat per player and keeps it in step with room and speaker
 * events. Creation clones the seats, subscribes and shifts the edges for the notch; the start then
 * tells the host the game state and, once layout has settled, where the chat area and the heads
 * are. Every later refresh goes through the seat list, so the seats must exist before an event
 * arrives.
 */
#include "billiards/room/screens/UIRoomReady.h"

#include "billiards/game/BilliardsEvents.h"
#include "billiards/game/model/CGameData.h"
#include "billiards/room/screens/RoomSeatItem.h"
#include "frame/event/EventMgr.h"
#include "frame/util/AdapterUtils.h"
#include "host/VexaToFlutterManager.h"
#include "room/Notch.h"

namespace Billiards
{

namespace Adapter = QZFrame::AdapterUtils;
using Flutter::FlutterEvent;
using QZFrame::EventMgr;

void UIRoomReady::OnCreate()
{
    InitSeatView();
    InitEvent();
    RefreshIPXFix();
    Adapter::RefreshCanvasScale();
}

void UIRoomReady::InitSeatView()
{
    // The template stays hidden and is only copied; each clone is switched on by itself. The list
    // index equals the seat position, as the loop counts up from 0.
    Engine::Object& seatItem = At("Root/Bg/RoomSeatItem");
    seatItem.SetActive(false);
    for (int32_t pos = 0; pos < CGameData::PlayerCount; ++pos)
    {
        Engine::Object& seat = seatItem.Clone(&At("Root/Bg/SeatLayout"));
        seat.SetActive(true);
        seatList.emplace_back(seat.Add<RoomSeatItem>())->SetSeatPos(pos);
    }
}

void UIRoomReady::InitEvent()
{
    EventMgr::On(EnumEventNet::RefreshRoomInfo, this, &UIRoomReady::OnRoomInfoRefresh);
    EventMgr::On(FlutterEvent::UpdateRoomInfo, this, &UIRoomReady::OnRoomInfoRefresh);
    EventMgr::On(FlutterEvent::SyncSpeakerList, this, &UIRoomReady::SyncSpeakerListHandler);
}

// Takes off exactly what InitEvent put on; a subscription added there needs its counterpart here.
void UIRoomReady::OnDestroy()
{
    EventMgr::Off(EnumEventNet::RefreshRoomInfo, this, &UIRoomReady::OnRoomInfoRefresh);
    EventMgr::Off(FlutterEvent::UpdateRoomInfo, this, &UIRoomReady::OnRoomInfoRefresh);
    EventMgr::Off(FlutterEvent::SyncSpeakerList, this, &UIRoomReady::SyncSpeakerListHandler);
}

void UIRoomReady::RefreshIPXFix()
{
    // The chat area takes both the bottom and the top offset, the seats and the rules only the top
    // one.
    QZFrame::MoveEdgesForNotch(At("Root/Bg/ChatPos"), Adapter::IphoneXFixBottomOffset, -Adapter::IphoneXFixTopOffset);
    for (const char* path : {"Root/Bg/SeatLayout", "Root/Bg/RuleBg"})
        QZFrame::MoveEdgesForNotch(At(path), 0, -Adapter::IphoneXFixTopOffset);
}

void UIRoomReady::OnStart()
{
    Flutter::VexaToFlutterManager::SendGameState(0);
    SendPosListToFlutter();
}

void UIRoomReady::OnRoomInfoRefresh()
{
    for (const auto& seat : seatList)
        seat->RefreshView();
}

void UIRoomReady::SyncSpeakerListHandler(const std::vector<int32_t>& speakerList)
{
    for (const auto& seat : seatList)
        seat->RefreshSpeak(speakerList);
}

Engine::Task<> UIRoomReady::SendPosListToFlutter()
{
    // Corners and positions are read only after this wait, since before it the layout may not have
    // placed the clones yet.
    co_await QZFrame::HostReport::WaitForLayout();
    QZFrame::HostReport::SendChatArea(getMsgCorners());
    std::vector<QZFrame::HostReport::Head> heads;
    for (const auto& seat : seatList)
        heads.push_back({seat->SeatPos(), seat->GetObject().WorldPosition(), seat->GetHeadCorners()});
    QZFrame::HostReport::SendHeads(heads);
}

QZFrame::Corners UIRoomReady::getMsgCorners() const
{
    return QZFrame::GetWorldCorners(At("Root/Bg/ChatPos"));
}

} // namespace Billiards
