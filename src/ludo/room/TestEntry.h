#pragma once

#include "engine/task/Task.h"
#include "frame/ui/UIView.h"

namespace Engine
{
class InputField;
}

namespace Ludo
{

/// For development: seats the users of a mock service in the host simulator's room, and starts Ludo as the one whose
/// seat was typed in.
class TestEntry : public QZFrame::UIView
{
protected:
    void OnCreate() override;

private:
    void OnStartClick();
    Engine::Task<> GetRequest();

    Engine::Ref<Engine::InputField> _input;
    Engine::Task<> _request;
};

} // namespace Ludo
