#pragma once

#include "engine/task/Task.h"
#include "frame/ui/UIBase.h"

namespace Engine
{
class Text;
}

namespace Ludo
{

/// Explains the paid reroll, and switches its offer on and off.
class UIRerollTip : public QZFrame::UIBase
{
protected:
    void OnCreate() override;

private:
    void RefreshView();
    Engine::Task<> OnToggleClickHandler();

    Engine::Ref<Engine::Text> _title;
    Engine::Ref<Engine::Text> _tipText1;
    Engine::Ref<Engine::Text> _tipText2;
    Engine::Ref<Engine::Object> _checkImage;
};

} // namespace Ludo
