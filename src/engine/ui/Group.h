#pragma once

#include "engine/render/Visual.h"
#include "engine/ui/PointerTarget.h"

namespace Engine
{

/// Fades its object and everything below it together.
class Group : public Visual, public PointerGate, public Fadable
{
public:
    float Alpha() const { return _alpha; }
    /// Kept between 0 and 1.
    void SetAlpha(float alpha) override;

    /// When false, the pointer passes through all of it.
    bool Blocks = true;

    void Configure(const Attributes& attributes) override;
    void Prepare(DrawList& list) override;
    bool Admits(Vec2 /*worldPoint*/) const override { return Blocks; }

private:
    float _alpha = 1;
};

} // namespace Engine
