/*
 * Ties the shared registration form to this game's login screen.
 */
#pragma once

#include "room/standalone/RegisterForm.h"

namespace Ludo
{

class UIRegister : public QZFrame::RegisterForm
{
protected:
    void OnClickBtnLogin() override;
};

} // namespace Ludo
