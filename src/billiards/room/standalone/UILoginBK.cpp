#include "billiards/room/standalone/UILoginBK.h"

#include "billiards/room/Entry.h"
#include "billiards/room/Session.h"
#include "billiards/room/standalone/CreateOrJoinRoomController.h"
#include "frame/QZEntry.h"
#include "frame/ui/UIMgr.h"
#include "protocol/common/http.pb.h"

namespace Billiards
{

void UILoginBK::OnLoginAnswered(const PbBase::RespLogin& login)
{
    // With nobody logged in, the server would refuse everything that the lobby asks.
    if (Session::Token.empty() && login.errcode() == PbBase::OK)
    {
        QZFrame::Accounts::CopyLogin<Session>(login);
        AuthController::ProcessAuth(false);
    }
    QZFrame::QZEntry::UI->CloseUI<UILoginBK>();
    CreateOrJoinRoomController::Instance().OpenUI();
}

} // namespace Billiards
