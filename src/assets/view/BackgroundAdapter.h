#pragma once

#include "engine/scene/Component.h"

namespace Engine
{
class Canvas;
}

namespace QZFrame::AssetBundlesTool
{

/// Scales its object, which is laid out at the canvas's reference size, so that it covers the canvas.
class BackgroundAdapter : public Engine::Component
{
public:
    void UpdateScale();

    /// By default the canvas above.
    Engine::Ref<Engine::Canvas> scaler;

protected:
    void OnStart() override { UpdateScale(); }
    void OnUpdate() override { UpdateScale(); }
};

} // namespace QZFrame::AssetBundlesTool
