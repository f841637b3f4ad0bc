/*
 * Leads from the registration form back to the login screen, which opens before the form closes.
 */
#include "billiards/room/standalone/UIRegister.h"

#include "billiards/room/standalone/UILogin.h"
#include "frame/QZEntry.h"
#include "frame/ui/UIMgr.h"

namespace Billiards
{

void UIRegister::OnClickBtnLogin()
{
    QZFrame::QZEntry::UI->OpenUI<UILogin>();
    QZFrame::QZEntry::UI->CloseUI<UIRegister>();
}

} // namespace Billiards
