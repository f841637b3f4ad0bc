/*
 * Keeps the list of solid colliders, answers casts against it, and drives a Simulation that is
 * built on demand. Each entry remembers the pose after the last step, which is how a step tells
 * outside moves from its own. Changes from outside drop the simulation, and the next step with
 * something moving rebuilds it. Contacts outlive a rebuild, except those of the collider that was
 * placed or removed.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Log.h"
#include "engine/physics/Simulation.h"
#include "engine/scene/Object.h"

#include <algorithm>

namespace Engine
{
namespace
{

void Tell(const Collider& self, Collider& other, void (ContactHandler::*hook)(Collider&))
{
    // By index: a handler may add a component.
    for (size_t i = 0; i < self.GetObject().Components().size(); ++i)
        if (auto* handler = dynamic_cast<ContactHandler*>(&self.GetObject().Components()[i]))
            Guard([&] { (handler->*hook)(other); });
}

} // namespace

Physics::Physics() = default;
Physics::~Physics() = default;

std::optional<CastHit> Physics::CircleCast(Vec2 origin, float radius, Vec2 direction, const CastFilter& filter) const
{
    std::optional<CastHit> first;
    for (const auto& [collider, pose] : _entries)
    {
        if (collider == filter.exclude || !(filter.layers >> collider->Layer() & 1))
            continue;
        const auto touch = collider->WorldShape().Sweep(origin, radius, Normalized(direction));
        // On equal distances the collider that was added earlier stays.
        if (touch && (!first || touch->distance < first->distance))
            first = {*touch, collider};
    }
    return first;
}

void Physics::SetBounceThreshold(float speed)
{
    _bounceThreshold = speed;
    // The threshold is handed over when a Simulation is built, so the old one has to go.
    _simulation.reset();
}

void Physics::Add(Collider& collider)
{
    _entries.push_back({&collider, collider.GetObject().LocalToWorld()});
    _simulation.reset();
}

void Physics::Remove(Collider& collider)
{
    std::erase_if(_entries, [&](const Entry& entry) { return entry.collider == &collider; });
    // The contacts go without OnContactEnd, and no pointer to the collider stays in _contacts.
    Forget(collider);
}

void Physics::Forget(const Collider& collider)
{
    std::erase_if(_contacts, [&](Pair pair) { return pair.first == &collider || pair.second == &collider; });
    _simulation.reset();
}

bool Physics::AnythingMoves() const
{
    return std::ranges::any_of(_entries, [](const Entry& entry) { return Simulation::Moves(*entry.collider); });
}

void Physics::OnFixedStep()
{
    if (AnythingMoves())
        Step();
    else
        _simulation.reset();
}

void Physics::Step()
{
    // This must come before the simulation is used: Forget drops it if an object was placed since
    // the last step. Forget leaves _entries alone, so the loop may call it.
    for (const auto& [collider, pose] : _entries)
        if (collider->GetObject().LocalToWorld() != pose)
            Forget(*collider);
    if (!_simulation)
    {
        std::vector<Collider*> colliders;
        for (const Entry& entry : _entries)
            colliders.push_back(entry.collider);
        _simulation = std::make_unique<Simulation>(std::move(colliders), _bounceThreshold);
    }

    const std::vector<Pair> pushed = _simulation->Step();
    // Take the new poses now, or the next step would mistake this step's own moves for placing and
    // forget the contacts.
    for (auto& [collider, pose] : _entries)
        pose = collider->GetObject().LocalToWorld();

    std::vector<Pair> started, ended;
    for (const Pair& pair : pushed)
    {
        // The list of pushes has repeats, and a pair may come in either order: after (a, b),
        // neither (a, b) nor (b, a) starts again.
        if (std::ranges::count(_contacts, pair) + std::ranges::count(_contacts, Pair(pair.second, pair.first)) > 0)
            continue;
        _contacts.push_back(pair);
        started.push_back(pair);
    }
    // Runs after the new pairs were added, so two balls that hit and bounce apart within one step
    // land in both lists and hear a start, then an end.
    std::erase_if(_contacts, [&](const Pair& pair) {
        const bool parted = !_simulation->Touch(pair.first, pair.second);
        if (parted)
            ended.push_back(pair);
        return parted;
    });

    // Handlers run last, over local lists: they may enable or disable colliders, which changes
    // _contacts and drops _simulation.
    for (const auto& [pairs, hook] :
         {std::pair(&started, &ContactHandler::OnContactStart), std::pair(&ended, &ContactHandler::OnContactEnd)})
        for (const auto& [first, second] : *pairs)
        {
            Tell(*first, *second, hook);
            Tell(*second, *first, hook);
        }
}

} // namespace Engine
