#include "engine/physics/Body.h"

#include "engine/content/Attributes.h"

namespace Engine
{
namespace
{

/// One NaN would spread to every body that it touches.
Vec2 FiniteOrZero(Vec2 v)
{
    return std::isfinite(Dot(v, v)) ? v : Vec2(0);
}

} // namespace

void Body::Configure(const Attributes& attributes)
{
    _mass = attributes.Float("mass", _mass);
    _drag = attributes.Float("drag", _drag);
    if (!(_mass > 0))
        attributes.Refuse("mass", "above 0");
}

void Body::SetVelocity(Vec2 velocity)
{
    _velocity = FiniteOrZero(velocity);
}

void Body::AddForce(Vec2 force)
{
    _force += FiniteOrZero(force);
}

} // namespace Engine
