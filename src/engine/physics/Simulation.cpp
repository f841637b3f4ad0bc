#include "engine/physics/Simulation.h"

#include "engine/core/Time.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"

#include <box2d/box2d.h>

#include <algorithm>

namespace Engine
{
namespace
{

// Box2D's tolerances are absolute, and too coarse for a pool ball: at its defaults a cut can leave tens of degrees off
// its line. Bullet bodies, a larger world and shorter steps bring that down to a fifth of a degree.
constexpr float Scale = 40;
constexpr int SubSteps = 8;
constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;

/// Taken off each radius, in Box2D's units. Circles that are placed just touching then pass a blow on one by one,
/// with a bounce, and are not solved as one lump without any.
constexpr float Clearance = 0.001f;
/// World units a second; anything slower stops.
constexpr float RestSpeed = 0.001f;

b2Vec2 ToBox(Vec2 v)
{
    return {v.x * Scale, v.y * Scale};
}

Vec2 FromBox(b2Vec2 v)
{
    return Vec2(v.x, v.y) / Scale;
}

Collider* ColliderOf(b2Fixture* fixture)
{
    return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

Body* RunningBodyOf(const Collider& collider)
{
    Body* body = collider.GetObject().Get<Body>();
    return body && body->IsRunning() ? body : nullptr;
}

void AddFixtures(b2Body& body, Collider& collider, float bounceThreshold)
{
    const auto add = [&](const b2Shape& part) {
        b2FixtureDef fixture;
        fixture.shape = &part;
        fixture.friction = 0;
        fixture.restitution = collider.Bounce();
        fixture.restitutionThreshold = bounceThreshold * Scale;
        fixture.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
        body.CreateFixture(&fixture);
    };

    const Shape shape = collider.WorldShape();
    std::vector<b2Vec2> points;
    for (const Vec2 point : shape.points)
        points.push_back(ToBox(point) - body.GetPosition());

    if (shape.kind == Shape::Kind::Circle)
    {
        b2CircleShape circle;
        circle.m_p = points.front();
        circle.m_radius = shape.radius * Scale - Clearance;
        add(circle);
    }
    else if (shape.kind == Shape::Kind::Polygon)
    {
        b2PolygonShape polygon;
        polygon.Set(points.data(), static_cast<int32>(points.size()));
        add(polygon);
    }
    else
    {
        for (size_t i = 0; i < shape.SideCount(); ++i)
        {
            b2EdgeShape edge;
            edge.SetTwoSided(points[i], points[i + 1]);
            add(edge);
        }
    }
}

struct PushRecorder : b2ContactListener
{
    /// Box2D takes the larger bounce of the two, so nothing could deaden a lively ball.
    void PreSolve(b2Contact* contact, const b2Manifold*) override
    {
        for (const b2Fixture* fixture : {contact->GetFixtureA(), contact->GetFixtureB()})
            if (fixture->GetBody()->GetType() == b2_staticBody)
                contact->SetRestitution(fixture->GetRestitution());
    }

    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override
    {
        if (std::any_of(impulse->normalImpulses, impulse->normalImpulses + impulse->count,
                        [](float n) { return n > 0; }))
            pushed.emplace_back(ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB()));
    }

    std::vector<std::pair<Collider*, Collider*>> pushed;
};

} // namespace

Simulation::Simulation(std::vector<Collider*> colliders, float bounceThreshold)
    : _world(std::make_unique<b2World>(b2Vec2(0, 0)))
{
    _world->SetAllowSleeping(false);

    // Box2D solves in the order of creation, so take an order that depends on nothing but the positions.
    std::ranges::sort(colliders, {}, [](const Collider* collider) {
        const Vec2 center = collider->WorldBounds().Center();
        return std::pair(center.y, center.x);
    });
    for (Collider* collider : colliders)
        AddFixtures(BodyFor(*collider), *collider, bounceThreshold);

    for (const auto& [body, simulated] : _movers)
    {
        const b2MassData mass{body->Mass(), b2Vec2(0, 0), 0};
        simulated->SetMassData(&mass);
    }
}

Simulation::~Simulation() = default;

b2Body& Simulation::BodyFor(const Collider& collider)
{
    b2BodyDef definition;
    Body* body = RunningBodyOf(collider);
    if (!body)
        return *_world->CreateBody(&definition);
    if (const auto known = std::ranges::find(_movers, Ref<Body>(body), &Mover::body); known != _movers.end())
        return *known->simulated;

    definition.type = b2_dynamicBody;
    definition.position = ToBox(body->GetObject().WorldPosition());
    definition.bullet = true;
    definition.fixedRotation = true;
    return *_movers.emplace_back(Mover{body, _world->CreateBody(&definition)}).simulated;
}

bool Simulation::Moves(const Collider& collider)
{
    const Body* body = RunningBodyOf(collider);
    return body && (body->_velocity != Vec2(0) || body->_force != Vec2(0));
}

std::vector<std::pair<Collider*, Collider*>> Simulation::Step()
{
    std::vector<b2Vec2> before;
    for (const auto& [body, simulated] : _movers)
    {
        const Vec2 push = std::exchange(body->_force, Vec2(0)) * (Time::FixedStep / body->Mass());
        simulated->SetLinearVelocity(ToBox(body->_velocity + push));
        simulated->SetLinearDamping(body->Drag());
        before.push_back(simulated->GetPosition());
    }

    PushRecorder recorder;
    _world->SetContactListener(&recorder);
    for (int i = 0; i < SubSteps; ++i)
        _world->Step(Time::FixedStep / SubSteps, VelocityIterations, PositionIterations);
    _world->SetContactListener(nullptr);

    for (size_t i = 0; i < _movers.size(); ++i)
    {
        const auto& [body, simulated] = _movers[i];
        const Vec2 velocity = FromBox(simulated->GetLinearVelocity());
        body->_velocity = Length(velocity) < RestSpeed ? Vec2(0) : velocity;
        if (simulated->GetPosition() != before[i])
            body->GetObject().SetWorldPosition(FromBox(simulated->GetPosition()));
    }
    return std::move(recorder.pushed);
}

bool Simulation::Touch(const Collider* a, const Collider* b) const
{
    for (b2Contact* contact = _world->GetContactList(); contact; contact = contact->GetNext())
    {
        const Collider* first = ColliderOf(contact->GetFixtureA());
        const Collider* second = ColliderOf(contact->GetFixtureB());
        if (contact->IsTouching() && ((first == a && second == b) || (first == b && second == a)))
            return true;
    }
    return false;
}

} // namespace Engine
