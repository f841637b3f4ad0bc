#pragma once

#include "engine/task/Task.h"
#include "frame/ui/UIBase.h"
#include "room/DebugUserData.h"

namespace Billiards
{

/// A developer's quick-login list. Nothing in the game opens it.
class UILoginBK : public QZFrame::UIBase
{
public:
    /// Adds a row for each debug user.
    void Init();

protected:
    void OnCreate() override { Init(); }
};

/// Every row logs in with the same debug account.
class UILoginItem : public QZFrame::UIView
{
public:
    explicit UILoginItem(QZFrame::DebugUserInfo userInfo) : _userInfo(std::move(userInfo)) {}

protected:
    void OnCreate() override;

private:
    Engine::Task<> OnRowClick();

    QZFrame::DebugUserInfo _userInfo;
};

} // namespace Billiards
