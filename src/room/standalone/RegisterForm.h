#pragma once

#include "engine/task/Task.h"
#include "frame/ui/UIBase.h"

namespace QZFrame
{

/// The register screen of either game, on "P_RegisterForm". After a refusal it stays as it is.
class RegisterForm : public UIBase
{
protected:
    /// Goes back to the login screen; a successful registration does so too.
    virtual void OnClickBtnLogin() = 0;

    void OnCreate() override;

private:
    Engine::Task<> OnClickBtnRegister();
};

} // namespace QZFrame
