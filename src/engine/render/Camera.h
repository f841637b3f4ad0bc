#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Engine
{

/// An upright, orthographic view of the world, centred on its object. Screen points are pixels from the bottom left.
class Camera : public Component
{
public:
    /// The running camera that is marked as main; null when there is none.
    static Camera* Main();
    /// The one that shows what is not under a canvas: a camera other than the main one, or else that.
    static Camera* OfWorld();
    /// From the world to the screen. No camera is like one of the default size at the origin.
    static Affine ViewOf(const Camera* camera);
    /// A camera came, went or changed its size.
    static Signal<>& Changed();

    /// Half the height of the view, in world units.
    float Size() const { return _size; }
    void SetSize(float size);
    Color Background() const { return _background; }

    Vec2 WorldToScreen(Vec2 point) const { return ViewOf(this).Point(point); }
    Vec2 ScreenToWorld(Vec2 point) const { return ViewOf(this).Inverse().Point(point); }

    void Configure(const Attributes& attributes) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr float DefaultSize = 5;

    bool _isMain = false;
    float _size = DefaultSize;
    Color _background{0, 0, 0};
};

} // namespace Engine
