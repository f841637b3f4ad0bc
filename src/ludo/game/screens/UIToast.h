#pragma once

#include "frame/ui/UIBase.h"

#include <string>

namespace Engine
{
class Text;
}

namespace Ludo
{

/// One line of text, for a second.
class UIToast : public QZFrame::UIBase
{
public:
    static constexpr float DURATION_TIME = 1;

    /// While a toast is up, another is dropped.
    static void Show(const std::string& content);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    static inline std::string tipContent;

    Engine::Ref<Engine::Text> _text;
};

} // namespace Ludo
