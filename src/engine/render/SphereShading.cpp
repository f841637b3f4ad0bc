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
    float turns = ((0.079331f * square - 0.288679f) * square + 0.995354f) * ratio * (1 / (2 * Pi));
    if (absY > absX)
        turns = 0.25f - turns;
    if (x < 0)
        turns = 0.5f - turns;
    return y < 0 ? -turns : turns;
}

/// acos in half turns, 0 at the north pole and 1 at the south, good to a few millionths and with no division.
float FromPole(float y)
{
    const float a = std::abs(y);
    float poly = 0;
    for (const float coefficient : {-0.0012624911f, 0.0066700901f, -0.0170881256f, 0.0308918810f, -0.0501743046f,
                                    0.0889789874f, -0.2145988016f, 1.5707963050f})
        poly = poly * a + coefficient;
    const float fromNearPole = poly * std::sqrt(std::max(1 - a, 0.0f)) * (1 / Pi);
    return y < 0 ? 1 - fromNearPole : fromNearPole;
}

/// Looks up a map by longitude and latitude, blending the four nearest pixels in whole numbers.
class Surface
{
public:
    explicit Surface(const Bitmap& map)
        : _pixels(map.Data()), _width(map.Width()), _height(map.Height()), _across(static_cast<float>(map.Width())),
          _down(static_cast<float>(map.Height()))
    {
    }

    /// The map's red, green and blue at a point of the unit sphere, each 65,536 times over.
    void At(Vec3 point, int color[3]) const
    {
        const float x = (1.25f + Turns(point.x, -point.z)) * _across - 0.5f;
        const float y = std::clamp(FromPole(point.y) * _down - 0.5f, 0.0f, _down - 1);
        // x lies between 0.75 and 1.75 map widths less half a pixel, so one wrap is enough.
        const int wholeX = static_cast<int>(x);
        const int left = wholeX >= _width ? wholeX - _width : wholeX;
        const int right = left + 1 < _width ? left + 1 : 0;
        const int top = static_cast<int>(y);
        const int bottom = std::min(top + 1, _height - 1);
        const int across = static_cast<int>((x - static_cast<float>(wholeX)) * 256);
        const int down = static_cast<int>((y - static_cast<float>(top)) * 256);

        const Pixel* upper = _pixels + static_cast<size_t>(top) * _width;
        const Pixel* lower = _pixels + static_cast<size_t>(bottom) * _width;
        const auto mix = [&](uint8_t Pixel::* channel) {
            const int above = upper[left].*channel * (256 - across) + upper[right].*channel * across;
            const int below = lower[left].*channel * (256 - across) + lower[right].*channel * across;
            return above * (256 - down) + below * down;
        };
        color[0] = mix(&Pixel::r);
        color[1] = mix(&Pixel::g);
        color[2] = mix(&Pixel::b);
    }

private:
    const Pixel* _pixels;
    int _width;
    int _height;
    float _across;
    float _down;
};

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
    const Surface surface(map);
    constexpr int White = 255 << 16;
    for (const Lighting& light : lighting.pixels)
    {
        int color[3] = {White, White, White};
        if (!map.IsEmpty())
        {
            const Vec3 n = light.normal;
            surface.At({Dot(n, ownX), Dot(n, ownY), Dot(n, ownZ)}, color);
        }
        const float brightness = light.brightness * (1.0f / 65536);
        const auto channel = [&](int value) {
            const float shaded = std::min(static_cast<float>(value) * brightness, 255.0f);
            return static_cast<uint8_t>(shaded + (255 - shaded) * light.gloss);
        };
        picture.At(light.column, light.row) = {channel(color[0]), channel(color[1]), channel(color[2]), light.alpha};
    }
}

} // namespace Engine
