/*
 * Leads from the registration form back to the login screen, opening it before closing itself.
 */
#include "ludo/room/standalone/UIRegister.h"

#include "frame/QZEntry.h"
#include "frame/ui/UIMgr.h"
#include "ludo/room/standalone/UILogin.h"

namespace Ludo
{

void UIRegister::OnClickBtnLogin()
{
    QZFrame::QZEntry::UI->OpenUI<UILogin>();
    QZFrame::QZEntry::UI->CloseUI<UIRegister>();
}

} // namespace Ludo
