#pragma once

#include "engine/scene/Component.h"

namespace Engine
{
class ScrollArea;
}

namespace QZFrame::AssetBundlesTool
{

/// Moves the content of a scroll area upward until its end shows.
class ScrollContent : public Engine::Component
{
public:
    void Configure(const Engine::Attributes& attributes) override;

    /// By default the one on its own object.
    Engine::Ref<Engine::ScrollArea> scroll;
    /// Design pixels a second.
    float speed = 30;

protected:
    void OnCreate() override;
    void OnLateUpdate() override;
};

} // namespace QZFrame::AssetBundlesTool
