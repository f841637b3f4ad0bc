#pragma once

#include "engine/core/Ref.h"

#include <memory>
#include <utility>
#include <vector>

class b2Body;
class b2World;

namespace Engine
{

class Body;
class Collider;

/// A Box2D world made of colliders as they stand. It must be dropped when any of them is placed or removed.
class Simulation
{
public:
    Simulation(std::vector<Collider*> colliders, float bounceThreshold);
    ~Simulation();

    /// Its body has a velocity or a force.
    static bool Moves(const Collider& collider);

    /// Runs one fixed step and moves the objects. Answers who pushed on whom, in order, with repeats.
    std::vector<std::pair<Collider*, Collider*>> Step();
    bool Touch(const Collider* a, const Collider* b) const;

private:
    struct Mover
    {
        Ref<Body> body;
        b2Body* simulated;
    };

    b2Body& BodyFor(const Collider& collider);

    std::unique_ptr<b2World> _world;
    std::vector<Mover> _movers;
};

} // namespace Engine
