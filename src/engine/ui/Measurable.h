#pragma once

#include "engine/core/Math.h"

#include <limits>

namespace Engine
{

class Object;

/// A component that knows how much room it needs; a `SizeFitter` asks it.
class Measurable
{
public:
    static constexpr float Unlimited = std::numeric_limits<float>::infinity();

    virtual Vec2 PreferredSize(float maxWidth = Unlimited) const = 0;

protected:
    ~Measurable() = default;

    /// To be called when the answer may have changed.
    static void Remeasure(Object& object);
};

} // namespace Engine
