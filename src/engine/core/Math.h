#pragma once

#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>

#include <cmath>
#include <cstdint>
#include <numbers>

namespace Engine
{

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float Pi = std::numbers::pi_v<float>;

constexpr float ToRadians(float degrees)
{
    return degrees * (Pi / 180);
}
constexpr float ToDegrees(float radians)
{
    return radians * (180 / Pi);
}

inline float Dot(Vec2 a, Vec2 b)
{
    return a.x * b.x + a.y * b.y;
}
inline float Cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}
inline float Length(Vec2 v)
{
    return std::sqrt(Dot(v, v));
}
inline float Distance(Vec2 a, Vec2 b)
{
    return Length(a - b);
}

/// The zero vector stays zero.
inline Vec2 Normalized(Vec2 v)
{
    const float length = Length(v);
    return length > 0 ? v / length : Vec2(0);
}

/// Exact at both ends.
template <class T>
T Lerp(const T& from, const T& to, float t)
{
    return from * (1 - t) + to * t;
}

/// Straight (not premultiplied) colour, each channel from 0 to 1.
struct Color
{
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255)
    {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr Color operator*(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a * k}; }
    friend constexpr Color operator*(Color c, Color d) { return {c.r * d.r, c.g * d.g, c.b * d.b, c.a * d.a}; }
    friend constexpr Color operator+(Color c, Color d) { return {c.r + d.r, c.g + d.g, c.b + d.b, c.a + d.a}; }
    friend bool operator==(const Color&, const Color&) = default;
};

/// An upright rectangle; y is up, so `min` is the bottom left corner.
struct Rect
{
    Vec2 min{0}, max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

/// Distances inwards from the four sides of a rectangle.
struct Insets
{
    float left = 0, top = 0, right = 0, bottom = 0;
};

/// Maps points from one frame to another: the images of the two axes and of the origin.
struct Affine
{
    Vec2 x{1, 0}, y{0, 1}, origin{0};

    /// Scales, then turns counter-clockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 Point(Vec2 p) const { return x * p.x + y * p.y + origin; }
    Vec2 Direction(Vec2 d) const { return x * d.x + y * d.y; }
    /// The upright rectangle around the image of `rect`.
    Rect Bounds(const Rect& rect) const;
    /// A flattened frame has no inverse; the result then maps everything to the origin.
    Affine Inverse() const;

    friend Affine operator*(const Affine& outer, const Affine& inner)
    {
        return {outer.Direction(inner.x), outer.Direction(inner.y), outer.Point(inner.origin)};
    }
    friend bool operator==(const Affine&, const Affine&) = default;
};

} // namespace Engine
