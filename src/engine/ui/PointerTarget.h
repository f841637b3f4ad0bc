#pragma once

#include "engine/core/Math.h"

namespace Engine
{

/// A component with an area that the pointer can hit.
class PointerTarget
{
public:
    virtual bool Covers(Vec2 worldPoint) const = 0;

protected:
    ~PointerTarget() = default;
};

/// A component under a canvas that can keep the pointer from its object and everything below it.
class PointerGate
{
public:
    virtual bool Admits(Vec2 worldPoint) const = 0;

protected:
    ~PointerGate() = default;
};

} // namespace Engine
