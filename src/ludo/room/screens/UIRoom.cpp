/*
 * Runs the room's bottom bar and puts the waiting screen or the match beneath it. `OnCreate` binds
 * widgets and events, and `OnStart` switches on the host's header and layer before the first
 * refresh. A change of game state swaps the two screens and redraws the buttons, while a change of
 * the room's records only redraws the buttons. Clicks do not alter the bar themselves: they send
 * requests, and the bar follows when the events come in.
 */
#include "ludo/room/screens/UIRoom.h"

#include "engine/task/Wait.h"
#include "frame/GameRun.h"
#include "frame/QZEntry.h"
#include "frame/dialogs/QZMessageBox.h"
#include "frame/event/EventMgr.h"
#include "frame/lang/LanguageMgr.h"
#include "frame/ui/UIMgr.h"
#include "frame/util/AdapterUtils.h"
#include "host/VexaToFlutterManager.h"
#include "ludo/game/GameController.h"
#include "ludo/game/LudoEvents.h"
#include "ludo/game/model/GameConfigData.h"
#include "ludo/game/screens/UIGame.h"
#include "ludo/game/screens/UIToast.h"
#include "ludo/room/RoomController.h"
#include "ludo/room/screens/UIWait.h"
#include "ludo/room/shop/ShopController.h"
#include "ludo/room/shop/UIGameShop.h"
#include "room/MicButtons.h"

namespace Ludo
{

using QZFrame::QZEntry;
namespace Host = Flutter::VexaToFlutterManager;

namespace
{

std::string InBar(const char* path)
{
    return std::string("Widget/Bottom/LeftLayout/") + path;
}

bool IsGamePlaying()
{
    return GameController::gameInfo.IsGamePlaying();
}

} // namespace

// The widgets are found first, since `RefreshIPXFix` moves one of them.
void UIRoom::OnCreate()
{
    InitRoot();
    InitEvent();
    RefreshIPXFix();
}

void UIRoom::OnStart()
{
    Host::SwitchRoomHeader(true);
    Host::SwitchFlutterLayer(true);
    OnRoomStateRefresh();
}

void UIRoom::InitRoot()
{
    _bottomTransform = At("Widget/Bottom");
    _startBtn = At(InBar("StartBtn"));
    _joinBtn = At(InBar("JoinBtn"));
    _micBtn = At(InBar("MicBtn"));
    _unMicBtn = At(InBar("UnMicBtn"));

    SetText(InBar("JoinBtn/Text"), QZEntry::Lang->GetText("Join"));
    SetText(InBar("StartBtn/Text"), QZEntry::Lang->GetText("Start"));
    SetText(InBar("ChatArea/ChatBtn/Text"), QZEntry::Lang->GetCommon("SaySomething"));
    SetActive(InBar("EndGame"), false);
}

void UIRoom::InitEvent()
{
    OnClick(InBar("StartBtn"), &StartClickHandler);
    OnClick(InBar("JoinBtn"), &JoinClickHandler);
    OnClick(InBar("MicBtn"), &MicClickHandler);
    OnClick(InBar("UnMicBtn"), &UnMicClickHandler);
    OnClick(InBar("ShopBtn"), &UIRoom::ShopClickHandler);
    OnClick(InBar("GiftBtn"), &Host::OpenGiftPanel);
    OnClick(InBar("ChatArea/EmojiBtn"), &Host::OpenEmojiPanel);
    OnClick(InBar("ChatArea/ChatBtn"), &Host::OpenChatPanel);

    QZEntry::Event->On(EnumSocketEvent::SyncGameState, this, &UIRoom::OnRoomStateRefresh);
    // The room can change through the server's messages or through the host's, and both lead to
    // the same refresh.
    QZEntry::Event->On(EnumSocketEvent::SyncRoomInfo, this, &UIRoom::OnRoomInfoRefresh);
    QZEntry::Event->On(Flutter::FlutterEvent::UpdateRoomInfo, this, &UIRoom::OnRoomInfoRefresh);
}

void UIRoom::RefreshIPXFix()
{
    // The offset is added to the present position, so a second call would shift the bar again;
    // `OnCreate` makes the only one.
    if (QZFrame::AdapterUtils::IsIphoneX())
        _bottomTransform->SetAnchoredPosition(_bottomTransform->AnchoredPosition() +
                                              Engine::Vec2(0, GameConfigData::IphoneXFixBottomOffset));
}

void UIRoom::OnRoomStateRefresh()
{
    // Closed earlier in this frame: a screen opened now would be left behind.
    if (GetObject().IsDoomed())
        return;

    if (IsGamePlaying())
    {
        // The waiting screen is closed before the match opens, and the other way round below, so
        // that the two do not stand open together.
        QZEntry::UI->CloseUI<UIWait>();
        QZEntry::UI->OpenUI<UIGame>(QZFrame::UILayerType::Bottom);
    }
    else
    {
        QZEntry::UI->CloseUI<UIGame>();
        QZEntry::UI->OpenUI<UIWait>(QZFrame::UILayerType::Bottom);
    }
    RefreshButtonView();
}

void UIRoom::OnRoomInfoRefresh()
{
    RefreshButtonView();
}

void UIRoom::RefreshButtonView()
{
    const RoomInfo& room = RoomController::RoomInfo;
    const RoomUserInfo* self = room.Self();
    // A member without a seat has a record too, with a negative position, so finding the record is
    // not enough.
    const bool isSeated = self && self->seatPos >= 0;

    // When the room has no record of the local user, there is no seat or ban to judge by, and the
    // state is `None`.
    QZFrame::ShowMicButtons(self ? QZFrame::MicStateOf(self->seatPos, self->isForbidden, self->micStatus)
                                 : QZFrame::MicState::None,
                            *_micBtn, *_unMicBtn);
    // Start needs a seat of one's own and nobody on a lower one. Join is for a user without a seat
    // while places remain: with 4 players, 3 seated users leave it visible and the fourth hides
    // it.
    _startBtn->SetActive(!IsGamePlaying() && isSeated && room.GetIsStarter());
    _joinBtn->SetActive(!IsGamePlaying() && !isSeated && room.SeatUserCount() < room.gamePlayerCount);
}

// A match needs at least two seated users; with one, the click only shows a message.
void UIRoom::StartClickHandler()
{
    if (RoomController::RoomInfo.SeatUserCount() > 1)
        GameController::SendStartGame();
    else
        UIToast::Show(QZEntry::Lang->GetText("ToastPeopleNoEnough"));
}

// The free seat is looked up at the click, as the table may have filled since the button was
// drawn. Under the host the request goes through the host, and otherwise through the room
// controller.
void UIRoom::JoinClickHandler()
{
    const std::optional<int32_t> seat = RoomController::RoomInfo.FirstFreeSeat();
    if (!seat)
        UIToast::Show(QZEntry::Lang->GetErrorCode("LudoTableIsFull"));
    else if (QZEntry::IsFlutter())
        Host::TakeSeat(*seat);
    else
        RoomController::SendVexaTakeSeat(*seat);
}

// This button is visible while the microphone is open, so it sends 0 to close it. Its counterpart
// sends 1, the value that `IsMicOpen` tests for.
void UIRoom::MicClickHandler()
{
    QZLog::LogOrange("MicClick");
    RoomController::OpenMic(0);
}

void UIRoom::UnMicClickHandler()
{
    QZLog::LogOrange("UnMicClick");
    RoomController::OpenMic(1);
}

// The skins come first: if they fail, the host's layer is left as it is and no shop opens. After
// that the host gets a fixed time to respond, because nothing here waits for its answer.
Engine::Task<> UIRoom::ShopClickHandler()
{
    constexpr float SecondsForTheHost = 0.15f; // To hide its layer and to send the balances.

    if (!co_await ShopController::SendReqSkins())
        co_return;
    Host::SwitchFlutterLayer(false);
    Host::GetUserInfo();
    co_await Engine::Delay(SecondsForTheHost);
    // This screen may have been closed during the wait, and the shop must not open after it has
    // gone.
    if (!GetObject().IsDoomed())
        QZEntry::UI->OpenUI<UIGameShop>(QZFrame::UILayerType::Center);
}

// Leaving is refused with a message during a match; otherwise the request is sent only once the
// user has confirmed it in the box.
void UIRoom::QuitClickHandler()
{
    using QZFrame::QZMessageBox;
    if (IsGamePlaying())
    {
        UIToast::Show(QZEntry::Lang->GetCommon("CannotThisOp"));
        return;
    }
    // The box goes with the run, and a later run does not hear it.
    QZMessageBox::Show("提示", "确定要退出当前房间？", "确定", "取消",
                       {&QZFrame::GameRun::Boxes(), [](QZMessageBox::EventId answer) {
                            if (answer == QZMessageBox::EventId::Ok)
                                RoomController::SendQuitRoom();
                        }});
}

void UIRoom::EndGameClickHandler()
{
    if (IsGamePlaying())
        GameController::SendGMEndGame();
}

} // namespace Ludo
