#include "engine/render/SphereShading.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace Engine
{
namespace
{

constexpr Vec3 TowardsLight{-0.38f, 0.50f, -0.778f};
constexpr Vec3 HighlightNormal{-0.44f, 0.55f, -0.7099f};
constexpr Vec3 TowardsBounce{0.55f, -0.75f, 0.367f};

float Dot(Vec3 a, Vec3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

float Saturate(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

/// atan2 in whole turns, good to a thirtieth of a degree and several times faster.
float Turns(float y, float x)
{
    const float absX = std::abs(x);
    const float absY = std::abs(y);
    const float ratio = std::min(absX, absY) / (std::max(absX, absY) + 1e-12f);
    const float square = ratio * ratio;
    float turns = ((0.079331f * square - 0.288679f) * square + 0.995354f) * ratio / (2 * Pi);
    if (absY > absX)
        turns = 0.25f - turns;
    if (x < 0)
        turns = 0.5f - turns;
    return y < 0 ? -turns : turns;
}

/// The map's red, green and blue at a point of the unit sphere.
Vec3 Surface(const Bitmap& map, Vec3 point)
{
    if (map.IsEmpty())
        return {255, 255, 255};
    const auto width = static_cast<float>(map.Width());
    const auto height = static_cast<float>(map.Height());
    const float latitude = Turns(point.y, std::sqrt(point.x * point.x + point.z * point.z));
    const float x = (1.25f + Turns(point.x, -point.z)) * width - 0.5f;
    const float y = std::clamp((0.5f - 2 * latitude) * height - 0.5f, 0.0f, height - 1);

    const int left = static_cast<int>(x) % map.Width();
    const int right = left + 1 < map.Width() ? left + 1 : 0;
    const int top = static_cast<int>(y);
    const int bottom = std::min(top + 1, map.Height() - 1);
    const float across = x - static_cast<float>(static_cast<int>(x));
    const float down = y - static_cast<float>(top);

    Vec3 color(0);
    const auto add = [&color](Pixel pixel, float share) {
        color.x += static_cast<float>(pixel.r) * share;
        color.y += static_cast<float>(pixel.g) * share;
        color.z += static_cast<float>(pixel.b) * share;
    };
    add(map.At(left, top), (1 - across) * (1 - down));
    add(map.At(right, top), across * (1 - down));
    add(map.At(left, bottom), (1 - across) * down);
    add(map.At(right, bottom), across * down);
    return color;
}

/// What stays when the ball turns: a painted pixel's place, normal, light and cover.
struct Lighting
{
    int column;
    int row;
    Vec3 normal;
    float brightness;
    float gloss;
    uint8_t alpha;
};

Lighting LightingAt(int column, int row, float centre, float radius)
{
    const float x = static_cast<float>(column) + 0.5f - centre;
    const float y = centre - static_cast<float>(row) - 0.5f;
    const float distance = std::sqrt(x * x + y * y);
    const float scale = 1 / std::max(radius, distance);
    const float outward = distance * scale;
    const Vec3 normal{x * scale, y * scale, -std::sqrt(Saturate(1 - outward * outward))};

    const float facing = Saturate(Dot(normal, TowardsLight));
    const float bounce = Saturate(Dot(normal, TowardsBounce));
    const float brightness = 0.42f + 0.65f * facing * (1.35f - 0.42f * facing) + 0.20f * bounce * bounce;

    // A small sharp reflection of the lamp inside a broad sheen.
    const float aligned = Dot(normal, HighlightNormal);
    const float spot = Saturate((aligned - 0.98f) * 62);
    const float sheen = Saturate((aligned - 0.80f) * 5);
    const float gloss = Saturate(0.80f * spot * spot * (3 - 2 * spot) + 0.18f * sheen * sheen);
    const auto alpha = static_cast<uint8_t>(255 * Saturate(radius - distance + 0.5f));
    return {column, row, normal, brightness, gloss, alpha};
}

} // namespace

struct SphereLighting
{
    std::vector<Lighting> pixels;
};

std::shared_ptr<const SphereLighting> LightingFor(int side)
{
    static std::map<int, std::shared_ptr<const SphereLighting>> tables;
    std::shared_ptr<const SphereLighting>& known = tables[side];
    if (known)
        return known;
    auto lighting = std::make_shared<SphereLighting>();
    std::vector<Lighting>& table = lighting->pixels;
    const float centre = static_cast<float>(side) / 2;
    const float radius = centre - SphereMargin;
    for (int row = 0; row < side; ++row)
    {
        for (int column = 0; column < side; ++column)
        {
            // The first clear pixels still take the rim's colour, for filtering.
            const float x = static_cast<float>(column) + 0.5f - centre;
            const float y = centre - static_cast<float>(row) - 0.5f;
            if (std::sqrt(x * x + y * y) <= radius + 2)
                table.push_back(LightingAt(column, row, centre, radius));
        }
    }
    known = std::move(lighting);
    return known;
}

void ShadeSphere(const SphereLighting& lighting, const Bitmap& map, const Orientation& orientation, Bitmap& picture)
{
    const Vec3 ownX = orientation.Apply({1, 0, 0});
    const Vec3 ownY = orientation.Apply({0, 1, 0});
    const Vec3 ownZ = orientation.Apply({0, 0, 1});
    for (const Lighting& light : lighting.pixels)
    {
        const Vec3 n = light.normal;
        const Vec3 color = Surface(map, {Dot(n, ownX), Dot(n, ownY), Dot(n, ownZ)});
        const auto channel = [&](float value) {
            const float shaded = std::min(value * light.brightness, 255.0f);
            return static_cast<uint8_t>(shaded + (255 - shaded) * light.gloss);
        };
        picture.At(light.column, light.row) = {channel(color.x), channel(color.y), channel(color.z), light.alpha};
    }
}

} // namespace Engine
