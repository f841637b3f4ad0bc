#pragma once

#include "frame/ui/UIBase.h"
#include "room/standalone/Accounts.h"

namespace Ludo
{

/// The first screen of a run without a host. It stays open beneath what follows.
class UILogin : public QZFrame::UIBase
{
public:
    /// Stores the reply, even a refusal, and draws a room at random. A good login goes on to authenticate.
    static void ApplyLogin(const PbBase::RespLogin& login);

protected:
    void OnCreate() override;

private:
    Engine::Task<> OnClickBtnLogin();
    static void OnClickBtnRegister();
    static void OnClickBtnLanguage();
};

} // namespace Ludo
