#include "ludo/room/standalone/UILoginBK.h"

#include "frame/QZEntry.h"
#include "frame/ui/UIMgr.h"
#include "ludo/room/Session.h"
#include "ludo/room/standalone/UICreateOrJoinRoom.h"
#include "ludo/room/standalone/UILogin.h"
#include "protocol/common/http.pb.h"

namespace Ludo
{

void UILoginBK::OnLoginAnswered(const PbBase::RespLogin& login)
{
    // With nobody logged in, the server would refuse every room.
    if (Session::Token.empty() && login.errcode() == PbBase::OK)
        UILogin::ApplyLogin(login);
    QZFrame::QZEntry::UI->CloseUI<UILoginBK>();
    QZFrame::QZEntry::UI->OpenUI<UICreateOrJoinRoom>();
}

} // namespace Ludo
