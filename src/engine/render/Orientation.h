#pragma once

#include "engine/core/Math.h"

namespace Engine
{

/// A rotation in a space where x points right, y up and z away from the viewer.
/// Euler angles are degrees, applied about z, then x, then y. Positive angles turn x towards y
/// (about z), y towards z (about x) and z towards x (about y).
class Orientation
{
public:
    Orientation() = default;
    static Orientation FromEuler(Vec3 degrees);

    /// Each angle in [0, 360).
    Vec3 Euler() const;
    Vec3 Apply(Vec3 point) const;

    /// First `earlier`, then this one.
    Orientation operator*(const Orientation& earlier) const;
    bool operator==(const Orientation&) const = default;

private:
    Orientation(double w, double x, double y, double z) : _w(w), _x(x), _y(y), _z(z) {}

    // A unit quaternion.
    double _w = 1, _x = 0, _y = 0, _z = 0;
};

} // namespace Engine
