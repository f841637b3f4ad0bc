#include "engine/render/Sphere.h"

#include "engine/content/Attributes.h"
#include "engine/core/Services.h"
#include "engine/core/WorkerPool.h"
#include "engine/render/DrawList.h"
#include "engine/render/SphereShading.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <utility>

namespace Engine
{
namespace
{

/// The ball is painted finer than the screen, so that it stays sharp between whole pixels.
constexpr float Oversampling = 1.25f;
constexpr int SideStep = 4;
constexpr float LargestSide = 248;

/// Sixteen balls roll at once in the break; up to eight threads paint them while the last frame is drawn.
WorkerPool& Painters()
{
    static WorkerPool pool(std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, 8));
    return pool;
}

} // namespace

void Sphere::SetTexture(std::shared_ptr<Sprite> texture)
{
    _texture = std::move(texture);
    _mapHalvings = -1;
    _isPainted = false;
}

void Sphere::SetEuler(Vec3 degrees)
{
    SetOrientation(Orientation::FromEuler(degrees));
    _euler = degrees;
}

void Sphere::SetOrientation(const Orientation& orientation)
{
    if (orientation == _orientation)
        return;
    _orientation = orientation;
    _euler = orientation.Euler();
    _isPainted = false;
}

void Sphere::Configure(const Attributes& attributes)
{
    SetTexture(ReadSprite(attributes, "texture"));
    _radius = attributes.Float("radius", _radius);
    if (!attributes.Has("euler"))
        return;
    const std::vector<float> angles = attributes.Floats("euler");
    if (angles.size() != 3)
        attributes.Refuse("euler", "three angles");
    SetEuler({angles[0], angles[1], angles[2]});
}

void Sphere::Draw(DrawList& list)
{
    const float diameter = 2 * _radius * list.PixelsPerUnit();
    if (!(diameter >= 1))
        return;
    const int side = SideStep * static_cast<int>(std::ceil(std::min(diameter * Oversampling, LargestSide) / SideStep));
    if (!_picture || _picture.Width() != side)
    {
        // A new size is shown at once: drawing waits for it.
        _picture = Use<Atlas>().AddChanging(Bitmap(side, side));
        _picture.Write(Paint(side));
        _next = {};
    }
    else
    {
        // A turn shows a frame later, so that drawing waits for no painting: it is painted while this frame is drawn.
        if (_next.valid())
            _picture.Write(std::exchange(_next, {}));
        if (!_isPainted)
            _next = Paint(side);
    }

    // Drawn upright whatever the object's rotation, as the light does not turn with it.
    const Affine& frame = GetObject().LocalToWorld();
    list.SetLocalToWorld({{Length(frame.x), 0}, {0, Length(frame.y)}, frame.origin});
    const float reach = _radius * static_cast<float>(side) / static_cast<float>(side - 2 * SphereMargin);
    list.AddGlyph(_picture, {Vec2(-reach), Vec2(reach)}, GetColor());
    list.SetLocalToWorld(frame);
}

std::shared_future<Bitmap> Sphere::Paint(int side)
{
    // The equator is about three times as long as the ball is wide; a much finer map would shimmer.
    int halvings = 0;
    while (_texture && (_texture->PixelWidth() >> (halvings + 1)) >= 3 * side)
        ++halvings;
    if (std::exchange(_mapHalvings, halvings) != halvings || !_map)
        _map = std::make_shared<const Bitmap>(_texture ? _texture->Decode(halvings) : Bitmap());

    _isPainted = true;
    // The painting holds all it reads, so a sphere that goes or changes meanwhile leaves it nothing to race with.
    return Painters().Run<Bitmap>([lighting = LightingFor(side), map = _map, orientation = _orientation, side] {
        Bitmap pixels(side, side);
        ShadeSphere(*lighting, *map, orientation, pixels);
        return pixels.Padded();
    });
}

} // namespace Engine
