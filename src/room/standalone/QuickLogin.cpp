/*
 * Fills a list by cloning a template row for each debug user, and logs in when a row is clicked.
 * The answer goes to the QuickLoginList above the row in the scene, so a row has to sit under one.
 */
#include "room/standalone/QuickLogin.h"

#include "frame/GameRun.h"
#include "frame/QZEntry.h"
#include "net/tcp/NanoTcp.h"
#include "protocol/common/http.pb.h"

namespace QZFrame
{

void QuickLoginList::InitUserInfos()
{
    Engine::Object& item = At("Root/Bg/content/item");
    // Only a template: it stays hidden, and each clone is shown by itself.
    item.SetActive(false);
    for (const DebugUserInfo& user : DebugUserData::UserInfos())
    {
        Engine::Object& row = item.Clone(item.Parent());
        row.SetActive(true);
        row.Add<UILoginItem>().Init(user);
    }
}

void UILoginItem::Init(DebugUserInfo info)
{
    _userInfo = std::move(info);
    SetText("name", _userInfo.NickName);
    OnClick("", &UILoginItem::OnBtnClicked);
}

Engine::Task<> UILoginItem::OnBtnClicked()
{
    if (!QZEntry::Tcp->IsConnect())
    {
        if (GameRun::IsLive())
            QZEntry::Tcp->ReConnect();
        // No login follows from here; the user has to click again once connected.
        co_return;
    }
    const PbBase::RespLogin login = co_await Accounts::LoginForDebugging();
    GetObject().GetAbove<QuickLoginList>()->OnLoginAnswered(login);
}

} // namespace QZFrame
