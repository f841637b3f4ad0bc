#pragma once

#include "billiards/game/support/ControlHolder.h"
#include "frame/ui/UIBase.h"

namespace Billiards
{
/// The match's HUD.
class UIGame : public QZFrame::UIBase, public ControlHolder
{
public:
    /// Creates the components and tells the host that a match is on screen.
    void Init();
    /// A world vector in the panel's own frame.
    Engine::Vec2 InverseTransformVector(Engine::Vec2 vector) const;

private:
    void InitUI();
    void OnPause(bool paused) override;
};
} // namespace Billiards
