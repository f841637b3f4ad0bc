/*
 * Converts Euler angles to a unit quaternion and back, and turns points with it. The arithmetic is
 * done in doubles, and every product is scaled back to length 1, so that rounding does not build
 * up over many small turns.
 */
#include "engine/render/Orientation.h"

#include <cmath>
#include <numbers>

namespace Engine
{
namespace
{

constexpr double RadiansPerDegree = std::numbers::pi / 180;

float WrappedDegrees(double radians)
{
    // Adding 360 first lifts the negative angles of atan2: -90 becomes 270.
    const auto degrees = static_cast<float>(std::fmod(radians / RadiansPerDegree + 360, 360));
    // An angle a hair below 360 can round up to 360 as a float, which would leave the promised
    // range.
    return degrees < 360 ? degrees : 0;
}

} // namespace

Orientation Orientation::FromEuler(Vec3 degrees)
{
    const double x = degrees.x * RadiansPerDegree / 2;
    const double y = degrees.y * RadiansPerDegree / 2;
    const double z = degrees.z * RadiansPerDegree / 2;
    return Orientation(std::cos(y), 0, std::sin(y), 0) * Orientation(std::cos(x), std::sin(x), 0, 0) *
           Orientation(std::cos(z), 0, 0, std::sin(z));
}

Vec3 Orientation::Euler() const
{
    const double sinX = 2 * (_w * _x - _y * _z);
    const double sinZ = 2 * (_x * _y + _w * _z);     // Times cos x.
    const double cosZ = 1 - 2 * (_x * _x + _z * _z); // Times cos x.
    // The root is never negative, so x comes out within a quarter turn of 0. Angles may thus
    // return in another form: (120, 0, 0) comes back as (60, 180, 180), the same rotation.
    const double cosX = std::hypot(sinZ, cosZ);
    const float x = WrappedDegrees(std::atan2(sinX, cosX));

    // Tipped by a quarter turn, the y and z axes coincide; y takes the whole angle.
    if (cosX < 1e-7)
        return {x, WrappedDegrees(std::atan2(2 * (_w * _y - _x * _z), 1 - 2 * (_y * _y + _z * _z))), 0};
    return {x, WrappedDegrees(std::atan2(2 * (_x * _z + _w * _y), 1 - 2 * (_x * _x + _y * _y))),
            WrappedDegrees(std::atan2(sinZ, cosZ))};
}

Vec3 Orientation::Apply(Vec3 point) const
{
    // Twice the cross product of the quaternion's vector part and the point. Adding w times this
    // and the vector part's cross product with it rotates the point without two full quaternion
    // products.
    const double x = 2 * (_y * point.z - _z * point.y);
    const double y = 2 * (_z * point.x - _x * point.z);
    const double z = 2 * (_x * point.y - _y * point.x);
    return {static_cast<float>(point.x + _w * x + _y * z - _z * y),
            static_cast<float>(point.y + _w * y + _z * x - _x * z),
            static_cast<float>(point.z + _w * z + _x * y - _y * x)};
}

Orientation Orientation::operator*(const Orientation& earlier) const
{
    const double w = _w * earlier._w - _x * earlier._x - _y * earlier._y - _z * earlier._z;
    const double x = _w * earlier._x + _x * earlier._w + _y * earlier._z - _z * earlier._y;
    const double y = _w * earlier._y - _x * earlier._z + _y * earlier._w + _z * earlier._x;
    const double z = _w * earlier._z + _x * earlier._y - _y * earlier._x + _z * earlier._w;
    const double length = std::sqrt(w * w + x * x + y * y + z * z);
    return {w / length, x / length, y / length, z / length};
}

} // namespace Engine
