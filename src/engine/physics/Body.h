#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine
{

/// Lets the physics move an object that has a collider. It slides without friction, spin or gravity. To place a
/// body, move its object. A body that is switched off loses its motion.
class Body : public Component
{
public:
    void Configure(const Attributes& attributes) override;

    /// World units a second; the physics caps it at 24.
    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity);
    /// Acts for exactly the next fixed step.
    void AddForce(Vec2 force);
    /// Clears the velocity and any force that has yet to act.
    void Stop() { _velocity = _force = Vec2(0); }

    float Mass() const { return _mass; }
    /// Speed decays as e^(-drag t).
    float Drag() const { return _drag; }
    void SetDrag(float drag) { _drag = drag; }

protected:
    void OnDisable() override { Stop(); }

private:
    friend class Simulation;

    Vec2 _velocity{0};
    Vec2 _force{0};
    float _mass = 1;
    float _drag = 0;
};

} // namespace Engine
