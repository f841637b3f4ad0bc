/*
 * Reads keyframes from a flat list of numbers and interpolates between the two that surround a
 * place.
 */
#include "engine/tween/Curve.h"

#include "engine/content/Attributes.h"

#include <algorithm>

namespace Engine
{

Curve Curve::Read(const Attributes& attributes, std::string_view name, Curve fallback)
{
    if (!attributes.Has(name))
        return fallback;
    const std::vector<float> numbers = attributes.Floats(name);
    Curve curve;
    for (size_t i = 0; i + 1 < numbers.size(); i += 2)
        curve.keys.push_back({numbers[i], numbers[i + 1]});
    if (numbers.empty() || numbers.size() % 2 != 0 || !std::ranges::is_sorted(curve.keys, {}, &Key::at))
        attributes.Refuse(name, "pairs of a place and a value, in order");
    return curve;
}

float Curve::Evaluate(float at) const
{
    if (keys.empty())
        return 0;
    // Finds the first key strictly after the place. Of several keys at one place the last
    // therefore counts, which allows a jump, and the division below is never by zero.
    const auto next = std::ranges::upper_bound(keys, at, {}, &Key::at);
    if (next == keys.begin())
        return keys.front().value;
    const Key& last = *std::prev(next);
    if (next == keys.end())
        return last.value;
    return Lerp(last.value, next->value, Apply(ease, (at - last.at) / (next->at - last.at)));
}

} // namespace Engine
