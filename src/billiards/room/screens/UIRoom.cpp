/*
 * Drives the room's bottom bar and chat areas, both before and during a game, with RoomOpenType
 * deciding which controls show. Room events and chat taps change or reread CurChatType in
 * RoomController, and refreshChatMsgIcon then brings the chat button, the chat areas and the other
 * buttons into line with it. During a game it also reports the chat area's corners to Flutter, so
 * that the host's messages can be placed there. Taps on chat, emoji, gift and microphone buttons
 * are passed to the host.
 */
#include "billiards/room/screens/UIRoom.h"

#include "billiards/game/BilliardsEvents.h"
#include "billiards/game/model/CGameData.h"
#include "billiards/room/Constants.h"
#include "billiards/room/RoomController.h"
#include "billiards/room/SocketController.h"
#include "engine/task/Wait.h"
#include "engine/ui/Button.h"
#include "frame/QZEntry.h"
#include "frame/dialogs/QZTips.h"
#include "frame/event/EventMgr.h"
#include "frame/lang/ErrorCodeLanConst.h"
#include "frame/lang/LanguageMgr.h"
#include "host/VexaToFlutterManager.h"
#include "protocol/billiards/billiardsMessage.pb.h"
#include "room/MicButtons.h"
#include "room/Notch.h"

namespace Billiards
{

namespace Host = Flutter::VexaToFlutterManager;
using QZFrame::EventMgr;
using QZFrame::QZEntry;

namespace
{

RoomController& Room()
{
    return RoomController::Instance();
}

bool InGame()
{
    return Room().RoomOpenType == EnumRoomOpenType::UIGame;
}

// Storing the type is not enough: the event is what makes refreshChatMsgIcon redraw the controls,
// so the type has to be set before it is sent.
void SetChatType(EnumChatType type)
{
    Room().CurChatType = type;
    EventMgr::Emit(EnumEventUI::UIChatMsgHeightRefresh);
}

} // namespace

void UIRoom::OnCreate()
{
    OnClick("Widget/BottomPanel/BtnShowChat/BtnChat", &UIRoom::OnClickBtnShowChat);
    OnClick("Widget/BottomPanel/BtnShowChat/BtnEmoji", &UIRoom::OnClickBtnEmoji);
    OnClick("Widget/BottomPanel/BtnGift", &UIRoom::OnClickBtnGift);
    OnClick("Widget/BottomPanel/BtnMute", &UIRoom::OnMuteClick);
    OnClick("Widget/BottomPanel/BtnUnMute", &UIRoom::OnUnmuteClick);
    OnClick("Widget/BottomPanel/BtnStart", &UIRoom::OnStartClick);
    OnClick("Widget/BottomPanel/BtnJoin", &UIRoom::OnJoinClick);
    OnClick("Widget/BottomPanel/BtnChatMsg", &UIRoom::OnChatMsgClick);
    OnClick("Widget/BtnCloseChatMsg", &UIRoom::OnBtnCloseChatMsg);
    RefreshIPXFix();
}

void UIRoom::RefreshIPXFix()
{
    constexpr float Lift = QZFrame::AdapterUtils::IphoneXFixBottomOffset;
    // The panel gets the same offset for both edges, while the chat areas below take separate
    // bottom and top offsets.
    QZFrame::MoveEdgesForNotch(At("Widget/BottomPanel"), Lift, Lift);
    for (const char* path : {"Widget/ChatPos", "Widget/OneChatPos"})
        QZFrame::MoveEdgesForNotch(At(path), CAdapter::IphoneXFixBottomOffset, CAdapter::IphoneXFixTopOffset);
}

void UIRoom::OnStart()
{
    Host::SwitchRoomHeader(true);
    Host::SwitchFlutterLayer(true);
    if (InGame())
        SendPosListToFlutter();
}

void UIRoom::OnEnable()
{
    AddEvent();
    // Events sent while the handlers were off have been missed, so the whole bar is brought up to
    // date once here.
    OnRoomInfoRefresh();
}

void UIRoom::AddEvent()
{
    EventMgr::On(Flutter::FlutterEvent::UpdateRoomInfo, this, &UIRoom::OnRoomInfoRefresh);
    EventMgr::On(EnumEventNet::RefreshRoomInfo, this, &UIRoom::OnRoomInfoRefresh);
    EventMgr::On(EnumEventUI::UIRoomRefresh, this, &UIRoom::refreshChatMsgEnable);
    EventMgr::On(EnumEventUI::UIChatMsgHeightRefresh, this, &UIRoom::refreshChatMsgIcon);
}

// Mirrors AddEvent line for line; a handler added there needs its Off here.
void UIRoom::RemoveEvent()
{
    EventMgr::Off(Flutter::FlutterEvent::UpdateRoomInfo, this, &UIRoom::OnRoomInfoRefresh);
    EventMgr::Off(EnumEventNet::RefreshRoomInfo, this, &UIRoom::OnRoomInfoRefresh);
    EventMgr::Off(EnumEventUI::UIRoomRefresh, this, &UIRoom::refreshChatMsgEnable);
    EventMgr::Off(EnumEventUI::UIChatMsgHeightRefresh, this, &UIRoom::refreshChatMsgIcon);
    // What they would report belongs to the mode that has just ended.
    StopTasks();
}

void UIRoom::OnRoomInfoRefresh()
{
    refreshChatMsgEnable();
    // Must run before refreshChatMsgIcon, which reads the type set here. It sends no event of its
    // own.
    OnChatChange();
    refreshChatMsgIcon();
}

void UIRoom::OnChatChange()
{
    // A room refresh also folds an open chat list: with displayMessage on, Multiple goes back to
    // One; with it off, the type becomes Close.
    Room().CurChatType = Room().RoomData.displayMessage ? EnumChatType::One : EnumChatType::Close;
}

void UIRoom::refreshBtn()
{
    const RoomData& room = Room().RoomData;
    const auto& self = room.Self;
    // Self can be missing, and then the microphone state is None.
    const auto mic =
        self ? QZFrame::MicStateOf(self->SeatPos, self->IsForbidden, self->MicStatus) : QZFrame::MicState::None;
    QZFrame::ShowMicButtons(mic, Bar("BtnUnMute"), Bar("BtnMute"));
    Bar("BtnStart").SetActive(!InGame() && room.IsOnSeat() && room.IsStarter());
    // Start needs a seat and Join needs the lack of one, so the two never show together. Join also
    // goes away once the seated users reach PlayerCount.
    Bar("BtnJoin").SetActive(!InGame() && !room.IsOnSeat() && room.SeatUserCount() < CGameData::PlayerCount);
}

void UIRoom::refreshChatMsgEnable()
{
    Bar("BtnChatMsg").SetActive(InGame());
}

void UIRoom::refreshChatMsgIcon()
{
    const EnumChatType type = Room().CurChatType;
    SetSprite("Widget/BottomPanel/BtnChatMsg", type == EnumChatType::One        ? "T_Room_Btn_ChatMsgLow"
                                               : type == EnumChatType::Multiple ? "T_Room_Btn_ChatMsgHeight"
                                                                                : "T_Room_Btn_ChatMsg_Forbidden");
    Bar("BtnChatMsg").Require<Engine::Button>().SetInteractable(type != EnumChatType::Close);
    SetActive("Widget/BtnCloseChatMsg", InGame() && type == EnumChatType::Multiple);
    // Hiding happens at once, while showing is left to RefreshChatPosLayout after its delay.
    if (!InGame() || type == EnumChatType::Close)
    {
        SetActive("Widget/ChatPos", false);
        SetActive("Widget/OneChatPos", false);
    }
    if (InGame())
    {
        SendPosListToFlutter();
        // Neither task is awaited, so refreshBtn below runs without waiting for the layout or the
        // delay.
        RefreshChatPosLayout();
    }
    refreshBtn();
}

Engine::Task<> UIRoom::RefreshChatPosLayout()
{
    co_await Engine::Delay(0.5f);
    // The type is read after the delay, so quick changes settle on the last one: One, Multiple and
    // One again within the wait ends with OneChatPos shown. Close matches neither line and leaves
    // both areas hidden.
    SetActive("Widget/ChatPos", Room().CurChatType == EnumChatType::Multiple);
    SetActive("Widget/OneChatPos", Room().CurChatType == EnumChatType::One);
}

Engine::Task<> UIRoom::SendPosListToFlutter()
{
    // The corners are measured after this wait; taken earlier, they could describe a layout that
    // is not finished.
    co_await QZFrame::HostReport::WaitForLayout();
    QZFrame::HostReport::SendChatArea(GetMsgCorners());
}

QZFrame::Corners UIRoom::GetMsgCorners() const
{
    // Any type other than One, Close included, measures the ChatPos area.
    const bool oneLine = Room().CurChatType == EnumChatType::One;
    const Engine::Object& area = At(oneLine ? "Widget/OneChatPos" : "Widget/ChatPos");
    const Engine::Rect rect = area.LocalRect();
    const QZFrame::Corners corners = QZFrame::GetWorldCorners(area);

    const char* rectName = oneLine ? "_oneChatPos" : "_chatPos";
    QZLog::Log("{0}.rect.width = {1},{0}.rect.height = {2}", rectName, rect.Size().x, rect.Size().y);
    QZLog::Log("{0}.rect.x = {1},{0}.rect.y = {2}", rectName, rect.min.x, rect.min.y);
    for (const int i : {0, 2})
        QZLog::Log("{0} vec{1}.x = {2},vec{1}.y = {3}", oneLine ? "_oneChatPos" : "chatPos", i, corners[i].x,
                   corners[i].y);
    return corners;
}

void UIRoom::OnClickBtnShowChat()
{
    Host::OpenChatPanel();
}

void UIRoom::OnClickBtnEmoji()
{
    Host::OpenEmojiPanel();
}

void UIRoom::OnClickBtnGift()
{
    Host::OpenGiftPanel();
}

void UIRoom::OnMuteClick()
{
    Host::OpenMic(1);
}

void UIRoom::OnUnmuteClick()
{
    Host::OpenMic(0);
}

Engine::Task<> UIRoom::OnStartClick()
{
    const auto reply = co_await SocketController::CallGameStart();
    // Success changes nothing here; only a refusal is reported, with the text for its error code.
    if (reply.errcode() != PbBase::OK)
        QZFrame::QZTips::Show(QZEntry::Lang->GetErrorCode(reply.errcode()));
}

void UIRoom::OnJoinClick()
{
    const int32_t pos = Room().RoomData.GetEmptyPos();
    // A negative position means that no seat is free, so it must not reach either of the calls
    // below.
    if (pos < 0)
        QZFrame::QZTips::Show(QZEntry::Lang->GetErrorCode(QZFrame::ErrorCodeLanConst::LudoTableIsFull));
    else if (QZEntry::IsFlutter())
        Host::TakeSeat(pos);
    else
        Room().SendVexaTakeSeat(pos);
}

void UIRoom::OnChatMsgClick()
{
    // Switches between the single line and the list: One gives Multiple, and Multiple gives One.
    // Close would give One too, but refreshChatMsgIcon makes the button inactive in that state.
    SetChatType(Room().CurChatType == EnumChatType::One ? EnumChatType::Multiple : EnumChatType::One);
}

void UIRoom::OnBtnCloseChatMsg()
{
    // Closing the list goes back to the single line, not to Close, which OnChatChange sets when
    // displayMessage is off.
    SetChatType(EnumChatType::One);
}

} // namespace Billiards
