/*
 * Logs the user in by name and password and leads to the registration and language panels.
 * ApplyLogin is static, so that another panel can pass on a reply that it obtained itself.
 */
#include "ludo/room/standalone/UILogin.h"

#include "engine/core/Random.h"
#include "engine/ui/InputField.h"
#include "frame/QZEntry.h"
#include "frame/ui/UIMgr.h"
#include "ludo/room/AuthController.h"
#include "ludo/room/Session.h"
#include "ludo/room/standalone/UILanguage.h"
#include "ludo/room/standalone/UIRegister.h"
#include "protocol/common/http.pb.h"

namespace Ludo
{

using Engine::InputField;
using QZFrame::QZEntry;

void UILogin::OnCreate()
{
    OnClick("BtnLogin", &UILogin::OnClickBtnLogin);
    OnClick("BtnRegister", &OnClickBtnRegister);
    OnClick("BtnLanguage", &OnClickBtnLanguage);
}

Engine::Task<> UILogin::OnClickBtnLogin()
{
    // The fields are read before the wait, so later typing does not affect the request.
    ApplyLogin(co_await QZFrame::Accounts::Login(At<InputField>("InputName").GetText(),
                                                 At<InputField>("InputPassword").GetText()));
}

void UILogin::ApplyLogin(const PbBase::RespLogin& login)
{
    constexpr int FirstRandomRoom = 10001;
    constexpr int LastRandomRoom = 19999;

    QZFrame::Accounts::CopyLogin<Session>(login);
    // The + 1 makes the last room possible: 19999 - 10001 + 1 gives 9999 rooms, from 10001 to
    // 19999. The room is set before the authentication starts.
    Session::RoomId = FirstRandomRoom + Engine::Random::Below(LastRandomRoom - FirstRandomRoom + 1);
    if (login.errcode() == PbBase::OK)
        AuthController::ProcessAuth(false);
}

void UILogin::OnClickBtnRegister()
{
    // The new screen opens before this one closes, so there is no moment without either.
    QZEntry::UI->OpenUI<UIRegister>();
    QZEntry::UI->CloseUI<UILogin>();
}

void UILogin::OnClickBtnLanguage()
{
    QZEntry::UI->OpenUI<UILanguage>();
}

} // namespace Ludo
