#pragma once

#include "engine/render/Visual.h"

namespace Engine
{

/// The root of the UI. Its object fills the main camera's view, scaled so that the reference area always fits whole;
/// on a screen of another shape it is wider or taller than the reference.
class Canvas : public Overlay
{
public:
    Vec2 ReferenceSize() const { return _reference; }
    /// Screen pixels to a design pixel.
    float ScaleFactor() const;

    void Configure(const Attributes& attributes) override;

protected:
    void OnCreate() override;
    /// The camera may have moved.
    void OnLateUpdate() override { Fit(); }

private:
    void Fit();

    Vec2 _reference{750, 1334};
    Affine _fittedView{Vec2(0), Vec2(0)};
};

} // namespace Engine
