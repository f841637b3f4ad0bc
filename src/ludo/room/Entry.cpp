#include "ludo/room/Entry.h"

#include "frame/QZEntry.h"
#include "frame/dialogs/QZLoading.h"
#include "ludo/game/GameController.h"
#include "ludo/room/AuthController.h"
#include "ludo/room/RoomController.h"
#include "ludo/room/Session.h"

namespace Ludo
{

void Entry::OnInit()
{
    OffControl();
    InitControl();
    RequestBaseInfo({this, &Entry::OnFlutterBaseInfoHandler});
}

void Entry::InitControl()
{
    RoomController::Init();
    GameController::Init();
}

void Entry::OffControl()
{
    RoomController::Dispose();
    GameController::Dispose();
}

void Entry::OnFlutterBaseInfoHandler(const Flutter::FlutterBaseInfo* info)
{
    if (info)
        QZFrame::CopyBaseInfo<Session>(*info);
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
}

void Entry::OnRelinkConnect()
{
    AuthController::ProcessAuth(true);
}

void Entry::OnDispose()
{
    OffControl();
}

void Entry::OnHide()
{
    RoomController::IsInRoom = false;
}

void Entry::OnFlutterUserInfoHandler(const Flutter::FlutterUserInfo& info)
{
    QZFrame::CopyUserInfo<Session>(info);
}

} // namespace Ludo
