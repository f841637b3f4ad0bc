#pragma once

#include "engine/render/Atlas.h"
#include "engine/render/Orientation.h"
#include "engine/render/Visual.h"

namespace Engine
{

class Sprite;

/// A textured, shaded ball around its object's origin. Its orientation is its own, relative to the world: turning the
/// object does not turn it. It is painted again only when it has turned or changed size, on a worker thread. A new
/// size shows in the frame that asks for it, a turn one frame later: it is painted while the frame is drawn.
class Sphere : public Tinted
{
public:
    const std::shared_ptr<Sprite>& GetTexture() const { return _texture; }
    /// By longitude and latitude, twice as wide as high. Without one the ball is white.
    void SetTexture(std::shared_ptr<Sprite> texture);

    /// Exactly the angles that were set, until it is turned.
    Vec3 Euler() const { return _euler; }
    void SetEuler(Vec3 degrees);

    /// Turns it by Euler angles about the world's axes.
    void RotateWorld(Vec3 degrees) { SetOrientation(Orientation::FromEuler(degrees) * _orientation); }

    void Configure(const Attributes& attributes) override;
    void Draw(DrawList& list) override;

private:
    void SetOrientation(const Orientation& orientation);
    /// Starts a painting of the ball as it is turned now.
    std::shared_future<Bitmap> Paint(int side);

    std::shared_ptr<Sprite> _texture;
    float _radius = 0.5f;
    Orientation _orientation;
    Vec3 _euler{0};

    /// Shared with the paintings under way, which read it on other threads.
    std::shared_ptr<const Bitmap> _map;
    /// How often the texture was halved to give `_map`; -1 before it is decoded.
    int _mapHalvings = -1;
    AtlasRegion _picture;
    /// Painted for the next frame.
    std::shared_future<Bitmap> _next;
    bool _isPainted = false;
};

} // namespace Engine
