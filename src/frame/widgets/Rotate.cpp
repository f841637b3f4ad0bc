/*
 * Fakes a 3D spin by scaling the object with the cosines of its angles, from the rotation and
 * scale read at start.
 */
#include "frame/widgets/Rotate.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace
{

constexpr float DegreesPerSecond = 100;

} // namespace

void Rotate::OnStart()
{
    angle.z = GetObject().LocalRotation();
    _scale = GetObject().LocalScale();
}

void Rotate::OnUpdate()
{
    // Wrapping at 360 keeps the float small and precise.
    angle.y = std::fmod(angle.y + DegreesPerSecond * Engine::Time::Delta(), 360.0f);
    GetObject().SetLocalRotation(angle.z);
    GetObject().SetLocalScale(_scale *
                              Engine::Vec2(std::cos(Engine::ToRadians(angle.y)), std::cos(Engine::ToRadians(angle.x))));
}
