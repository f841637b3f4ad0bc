#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine
{

/// Sizes its object to the layout, text or image on it.
class SizeFitter : public Component
{
public:
    void Refit() { RequestLayout(); }
    void Configure(const Attributes& attributes) override;

protected:
    void OnEnable() override { RequestLayout(); }
    void OnResized() override { RequestLayout(); }
    void OnLayout() override;

private:
    bool _fitsWidth = true;
    bool _fitsHeight = true;
    /// On each side.
    Vec2 _padding{0};
    /// 0 for none.
    float _maxWidth = 0;
};

} // namespace Engine
