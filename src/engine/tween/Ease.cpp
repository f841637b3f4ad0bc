#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

namespace Engine
{
namespace
{

/// Overshoots by a tenth.
float InBack(float t)
{
    constexpr float Pull = 1.7f;
    return t * t * ((Pull + 1) * t - Pull);
}

/// A fall and two rebounds, each half as long as the flight before it.
float OutBounce(float t)
{
    const float x = t * 2.5f;
    const auto arc = [x](float middle, float half) { return 1 - half * half + (x - middle) * (x - middle); };
    return x < 1 ? x * x : x < 2 ? arc(1.5f, 0.5f) : arc(2.25f, 0.25f);
}

} // namespace

float Apply(Ease ease, float t)
{
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    const float rest = 1 - t;
    switch (ease)
    {
    case Ease::Linear: break;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - rest * rest;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
    case Ease::OutCubic: return 1 - rest * rest * rest;
    case Ease::InOutSine: return (1 - std::cos(Pi * t)) / 2;
    case Ease::InBack: return InBack(t);
    case Ease::OutBack: return 1 - InBack(rest);
    case Ease::OutBounce: return OutBounce(t);
    }
    return t;
}

} // namespace Engine
