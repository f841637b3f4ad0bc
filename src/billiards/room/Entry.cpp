/*
 * Starts the module and takes the player through sign-in to a room or the lobby. OnInit prepares
 * the controllers and asks for the base info, whose handler fills Session; ReqEntry then loads the
 * bundles for local rules or posts the entry request. Once TCP is connected, ProcessAuth runs at
 * once under Flutter, while a standalone client sees the login screen first. Both the entry
 * request and the authentication are built from Session, so it has to be filled before them.
 */
#include "billiards/room/Entry.h"

#include "billiards/game/GameController.h"
#include "billiards/game/model/CGameData.h"
#include "billiards/room/ResultController.h"
#include "billiards/room/RoomController.h"
#include "billiards/room/RoomReadyController.h"
#include "billiards/room/Session.h"
#include "billiards/room/SocketController.h"
#include "billiards/room/standalone/CreateOrJoinRoomController.h"
#include "billiards/room/standalone/UILogin.h"
#include "engine/platform/Settings.h"
#include "frame/FrameMsg.h"
#include "frame/QZEntry.h"
#include "frame/dialogs/QZLoading.h"
#include "frame/event/EventMgr.h"
#include "frame/ui/UIMgr.h"
#include "frame/util/ProjectSettings.h"
#include "protocol/common/enum.pb.h"

namespace Billiards
{

using QZFrame::QZEntry;

namespace
{

// The action is called with each controller's own type, so a generic lambda will do. A controller
// missing from this list gets neither Init nor Shutdown from Entry, and both run in this same
// order.
template <class Action>
void ForEachController(Action action)
{
    action(SocketController::Instance());
    action(CreateOrJoinRoomController::Instance());
    action(RoomReadyController::Instance());
    action(GameController::Instance());
    action(ResultController::Instance());
    action(RoomController::Instance());
}

void OpenLogin()
{
    QZFrame::QZLoading::Close();
    QZEntry::UI->OpenUI<UILogin>();
}

} // namespace

void Entry::OnInit()
{
    // Set before anything else, because ReqEntry, NeedsServer and OnInitComplete all branch on it.
    CGameData::IsSingle = Engine::Use<Engine::Settings>().Flag("BilliardsLocalRules");
    QZEntry::Event->On(QZFrame::FrameMsg::FrameInitComplete, &Entry::OnInitComplete);
    QZFrame::ProjectSettings::Init();
    // Runs ahead of InitControl even on the first start, so a controller's Shutdown must cope with
    // never having been initialised.
    OffControl();
    InitControl();
    RequestBaseInfo({this, &Entry::OnFlutterBaseInfoHandler});
}

void Entry::InitControl()
{
    ForEachController([](auto& controller) { controller.Init(); });
}

void Entry::OffControl()
{
    ForEachController([](auto& controller) { controller.Shutdown(); });
}

void Entry::OnFlutterBaseInfoHandler(const Flutter::FlutterBaseInfo* baseInfo)
{
    // Without base info Session keeps what it had, and the start goes on all the same.
    if (baseInfo)
        QZFrame::CopyBaseInfo<Session>(*baseInfo);
    ReqEntry();
}

void Entry::ReqEntry()
{
    if (CGameData::IsSingle)
        StartLoadAB();
    else
        PostEntry(QZFrame::EntryRequest::Of<Session>("Billiards", false));
}

bool Entry::NeedsServer() const
{
    return !CGameData::IsSingle;
}

void Entry::OnInitComplete()
{
    // Local rules need no server, so the login opens here and does not wait for OnTcpConnected.
    if (CGameData::IsSingle)
        OpenLogin();
}

void Entry::OnTcpConnected()
{
    if (QZEntry::IsFlutter())
        AuthController::ProcessAuth(false);
    else
        OpenLogin();
}

void Entry::OnRelinkConnect()
{
    // On the login screen there is nobody to authenticate yet.
    if (QZEntry::IsFlutter() || !Session::Token.empty())
        AuthController::ProcessAuth(true);
}

void Entry::OnDispose()
{
    QZFrame::EventMgr::Off(QZFrame::FrameMsg::FrameInitComplete, &Entry::OnInitComplete);
    OffControl();
    QZFrame::ProjectSettings::Reset();
}

void Entry::OnShow()
{
    RoomController::Instance().InForebackground();
}

void Entry::OnHide()
{
    RoomController::Instance().InBackground();
}

void Entry::OnFlutterUserInfoHandler(const Flutter::FlutterUserInfo& userInfo)
{
    QZFrame::CopyUserInfo<Session>(userInfo);
}

// Entry starts this without awaiting it, so the outcome is acted on here: a refusal or a closed
// connection ends it with no change of screen, and otherwise the player goes to a room or to the
// create-or-join screen.
Engine::Task<> AuthController::ProcessAuth(bool isRelink)
{
    const bool hasEntered = RoomController::Instance().HasRecordEnterRoom;
    QZFrame::AuthOutcome outcome{};
    try
    {
        outcome = co_await Authenticate(QZFrame::AuthRequest::Of<Session>(PbBase::Billiards, isRelink, hasEntered));
    }
    catch (const Engine::Cancelled&)
    {
        // The connection closed first; the reconnection, if any, authenticates again.
        QZLog::Error("AuthController.Resp = null");
        co_return;
    }
    if (outcome == QZFrame::AuthOutcome::Refused)
        co_return;

    // A reconnection in the lobby has no room to go back to.
    if (outcome == QZFrame::AuthOutcome::EnterRoom && (QZEntry::IsFlutter() || Session::RoomId != 0))
        RoomController::Instance().SendEnterRoom(Session::RoomId);
    else
        CreateOrJoinRoomController::Instance().OpenUI();
}

} // namespace Billiards
