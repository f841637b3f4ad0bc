#pragma once

#include "engine/core/Services.h"
#include "engine/physics/Collider.h"

namespace Engine
{

class Simulation;

struct CastHit : Shape::Touch
{
    Collider* collider = nullptr;
};

struct CastFilter
{
    /// Bit n lets layer n be hit.
    uint32_t layers = ~0u;
    const Collider* exclude = nullptr;
};

/// Moves the bodies in each fixed step and reports their contacts. Reached with `Use<Physics>()`.
///
/// The same positions and the same push give the same result, to the bit, whatever came before and in whichever order
/// the objects were made: every client of a room plays a shot out alike.
class Physics : public System
{
public:
    Physics();
    ~Physics() override;

    /// The first collider that a circle meets, moving from `origin` without limit. It sees this frame's moves, skips
    /// what is inactive, and reports a collider that overlaps the start.
    std::optional<CastHit> CircleCast(Vec2 origin, float radius, Vec2 direction, const CastFilter& filter = {}) const;

    /// Bodies that meet more slowly than this, in world units a second, do not bounce.
    float BounceThreshold() const { return _bounceThreshold; }
    void SetBounceThreshold(float speed);

    void OnFixedStep() override;

private:
    friend class Collider;

    struct Entry
    {
        Collider* collider;
        /// Where the last step left it; anything else means that it has been placed since.
        Affine pose;
    };
    using Pair = std::pair<Collider*, Collider*>;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Forget(const Collider& collider);
    bool AnythingMoves() const;
    void Step();

    std::vector<Entry> _entries;
    /// Built when something starts to move; dropped at rest and at any change from outside.
    std::unique_ptr<Simulation> _simulation;
    std::vector<Pair> _contacts;
    float _bounceThreshold = 1;
};

} // namespace Engine
