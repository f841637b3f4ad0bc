#pragma once

#include "engine/task/Task.h"
#include "frame/ui/UIBase.h"
#include "room/standalone/Accounts.h"
#include "room/standalone/DebugUserData.h"

namespace QZFrame
{

/// A developer's quick-login list, on "P_UILoginBK". Every row logs in with the same debug account.
class QuickLoginList : public UIBase
{
public:
    /// Adds a row for each debug user.
    void Init() { InitUserInfos(); }

    /// The exchange is over, whatever its code.
    virtual void OnLoginAnswered(const PbBase::RespLogin& login) = 0;

protected:
    void OnCreate() override { Init(); }

private:
    void InitUserInfos();
};

/// One row of such a list.
class UILoginItem : public UIView
{
public:
    void Init(DebugUserInfo info);

private:
    /// While the game server is not connected it only reconnects.
    Engine::Task<> OnBtnClicked();

    DebugUserInfo _userInfo;
};

} // namespace QZFrame
