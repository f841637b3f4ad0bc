#pragma once

#include "engine/render/Visual.h"
#include "engine/ui/PointerTarget.h"

namespace Engine
{

/// Confines its object and everything below it to the object's rectangle, or to the ellipse inside that.
class Mask : public Visual, public PointerGate
{
public:
    bool IsRound = false;
    /// Of a rectangle's corners.
    float Radius = 0;

    void Configure(const Attributes& attributes) override;
    void Prepare(DrawList& list) override;
    bool Admits(Vec2 worldPoint) const override;

private:
    Vec2 CornerRadii() const;
};

} // namespace Engine
