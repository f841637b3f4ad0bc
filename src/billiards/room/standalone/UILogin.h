#pragma once

#include "engine/task/Task.h"
#include "frame/ui/UIBase.h"

namespace Billiards
{

class UILogin : public QZFrame::UIBase
{
protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Engine::Task<> OnClickBtnLogin();
    void OnClickBtnRegister();
    /// Starts a match of the local rule mode.
    void OnClickBtnSingle();
};

} // namespace Billiards
