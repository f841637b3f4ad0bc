/*
 * Runs the start-up in steps, most of them begun by a callback. OnInit registers the controllers
 * and asks for the base info, whose handler posts the entry request; once the TCP connection
 * stands, the user is authenticated or, without a host, shown the login. A reconnection
 * authenticates again if there is a host or a token.
 */
#include "ludo/room/Entry.h"

#include "frame/QZEntry.h"
#include "frame/dialogs/QZLoading.h"
#include "frame/ui/UIMgr.h"
#include "ludo/game/GameController.h"
#include "ludo/room/AuthController.h"
#include "ludo/room/RoomController.h"
#include "ludo/room/Session.h"
#include "ludo/room/shop/ShopController.h"
#include "ludo/room/standalone/UILogin.h"

namespace Ludo
{

void Entry::OnInit()
{
    // Disposing first removes handlers left from an earlier start, so that none is registered
    // twice.
    OffControl();
    InitControl();
    RequestBaseInfo({this, &Entry::OnFlutterBaseInfoHandler});
}

void Entry::InitControl()
{
    RoomController::Init();
    ShopController::Init();
    GameController::Init();
}

void Entry::OffControl()
{
    RoomController::Dispose();
    ShopController::Dispose();
    GameController::Dispose();
}

void Entry::OnFlutterBaseInfoHandler(const Flutter::FlutterBaseInfo* info)
{
    if (info)
        QZFrame::CopyBaseInfo<Session>(*info);
    // The entry request goes out even without info, with the session as it stands.
    ReqEntry();
}

void Entry::ReqEntry()
{
    PostEntry(QZFrame::EntryRequest::Of<Session>("Ludo", /*switchesLog=*/true));
}

void Entry::OnTcpConnected()
{
    if (QZFrame::QZEntry::IsFlutter())
    {
        AuthController::ProcessAuth(false);
        return;
    }
    QZFrame::QZLoading::Close();
    QZFrame::QZEntry::UI->OpenUI<UILogin>();
}

void Entry::OnRelinkConnect()
{
    // On the login screen there is nobody to authenticate yet.
    if (QZFrame::QZEntry::IsFlutter() || !Session::Token.empty())
        AuthController::ProcessAuth(true);
}

void Entry::OnDispose()
{
    OffControl();
}

void Entry::OnHide()
{
    // While this is false, the host's room updates are not relayed to the server.
    RoomController::IsInRoom = false;
}

void Entry::OnFlutterUserInfoHandler(const Flutter::FlutterUserInfo& info)
{
    QZFrame::CopyUserInfo<Session>(info);
}

} // namespace Ludo
