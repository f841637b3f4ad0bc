#pragma once

#include "engine/task/Task.h"
#include "frame/ui/UIBase.h"

namespace Billiards
{

class UIRegister : public QZFrame::UIBase
{
protected:
    void OnCreate() override;

private:
    Engine::Task<> OnClickBtnRegister();
    void OnClickBtnLogin();
};

} // namespace Billiards
