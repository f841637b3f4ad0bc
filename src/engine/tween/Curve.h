#pragma once

#include "engine/tween/Ease.h"

#include <string_view>
#include <vector>

namespace Engine
{

class Attributes;

/// A function of one variable through keyframes, level before the first and after the last.
struct Curve
{
    struct Key
    {
        float at = 0;
        float value = 0;
    };

    /// From an attribute such as "0 1, 0.2 1.3, 1 1": pairs of a place and a value, in order.
    static Curve Read(const Attributes& attributes, std::string_view name, Curve fallback);

    float Evaluate(float at) const;

    std::vector<Key> keys;
    /// Between each two keys.
    Ease ease = Ease::Linear;
};

} // namespace Engine
