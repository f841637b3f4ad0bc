#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// A decoration that spins about the vertical axis, which on a flat screen shows as a width that swings.
class Rotate : public Engine::Component
{
public:
    /// Degrees about the x, y and z axes.
    Engine::Vec3 angle{0};

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    Engine::Vec2 _scale{1};
};
