#include "billiards/room/standalone/UIRegister.h"

#include "billiards/room/standalone/UILogin.h"
#include "engine/ui/InputField.h"
#include "frame/QZEntry.h"
#include "frame/ui/UIMgr.h"
#include "protocol/common/http.pb.h"
#include "room/Accounts.h"

namespace Billiards
{

using Engine::InputField;

void UIRegister::OnCreate()
{
    OnClick("BtnRegister", &UIRegister::OnClickBtnRegister);
    OnClick("BtnLogin", &UIRegister::OnClickBtnLogin);
}

Engine::Task<> UIRegister::OnClickBtnRegister()
{
    const auto reply = co_await QZFrame::Accounts::Register(At<InputField>("InputName").GetText(),
                                                            At<InputField>("InputPassword").GetText());
    if (reply.errcode() == PbBase::OK)
        OnClickBtnLogin();
}

void UIRegister::OnClickBtnLogin()
{
    QZFrame::QZEntry::UI->OpenUI<UILogin>();
    QZFrame::QZEntry::UI->CloseUI<UIRegister>();
}

} // namespace Billiards
