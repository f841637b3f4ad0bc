#include "billiards/room/standalone/UILoginBK.h"

#include "billiards/room/standalone/CreateOrJoinRoomController.h"
#include "frame/QZEntry.h"
#include "frame/ui/UIMgr.h"
#include "net/tcp/NanoTcp.h"
#include "protocol/common/http.pb.h"
#include "room/Accounts.h"

namespace Billiards
{

using QZFrame::QZEntry;

void UILoginBK::Init()
{
    Engine::Object& item = At("Root/Bg/content/item");
    item.SetActive(false);
    for (const QZFrame::DebugUserInfo& user : QZFrame::DebugUserData::UserInfos())
    {
        Engine::Object& row = item.Clone(item.Parent());
        row.SetActive(true);
        row.Add<UILoginItem>(user);
    }
}

void UILoginItem::OnCreate()
{
    SetText("name", _userInfo.NickName);
    OnClick("", &UILoginItem::OnRowClick);
}

Engine::Task<> UILoginItem::OnRowClick()
{
    if (!QZEntry::Tcp->IsConnect())
        co_return QZEntry::Tcp->ReConnect();
    co_await QZFrame::Accounts::LoginForDebugging();
    QZEntry::UI->CloseUI<UILoginBK>();
    CreateOrJoinRoomController::Instance().OpenUI();
}

} // namespace Billiards
