#pragma once

#include "engine/scene/Component.h"

namespace Billiards
{
/// Sizes its object's camera so that it shows the same width of the world on every phone.
class GameCameraAdaption : public Engine::Component
{
    void OnStart() override;
};

/// Scales its object so that it keeps its size on the screen under such a camera.
class TransformAdaption : public Engine::Component
{
    void OnStart() override;
};
} // namespace Billiards
