/*
 * Adapts the shared registration form by supplying its login button's action.
 */
#pragma once

#include "room/standalone/RegisterForm.h"

namespace Billiards
{

class UIRegister : public QZFrame::RegisterForm
{
protected:
    void OnClickBtnLogin() override;
};

} // namespace Billiards
