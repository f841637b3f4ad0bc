/*
 * Sends the texts of two input fields, read at the moment of the click, as a registration, and
 * goes to the login screen through the subclass when the reply's code is OK.
 */
#include "room/standalone/RegisterForm.h"

#include "engine/ui/InputField.h"
#include "protocol/common/http.pb.h"
#include "room/standalone/Accounts.h"

namespace QZFrame
{

using Engine::InputField;

void RegisterForm::OnCreate()
{
    OnClick("BtnRegister", &RegisterForm::OnClickBtnRegister);
    OnClick("BtnLogin", [this] { OnClickBtnLogin(); });
}

Engine::Task<> RegisterForm::OnClickBtnRegister()
{
    const auto reply =
        co_await Accounts::Register(At<InputField>("InputName").GetText(), At<InputField>("InputPassword").GetText());
    if (reply.errcode() == PbBase::OK)
        OnClickBtnLogin();
}

} // namespace QZFrame
