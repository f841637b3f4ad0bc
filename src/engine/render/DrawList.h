#pragma once

#include "engine/render/Atlas.h"
#include "engine/render/ClipStack.h"

namespace Engine
{

class Sprite;

/// The triangles of one frame, in as few batches as their textures allow. Rectangles are given in the frame of the
/// object being drawn. The list keeps its memory from frame to frame.
class DrawList : private ClipStack::Output
{
public:
    /// What an object passes on to its children.
    struct Inherited
    {
        Affine worldToScreen;
        Color tint;
        size_t clipDepth = 0;
    };

    virtual ~DrawList() = default;

    void Reset(Vec2 screenSize);
    void Submit(GraphicsDevice& device) const;
    size_t BatchCount() const { return _batches.size(); }

    Inherited Save() const { return {_worldToScreen, _tint, _clips.Depth()}; }
    void Restore(const Inherited& state);
    void SetLocalToWorld(const Affine& localToWorld);

    /// From the object's frame to screen pixels, counted from the bottom left.
    const Affine& Transform() const { return _transform; }
    /// Screen pixels to one unit of the object's frame.
    float PixelsPerUnit() const;

    // These last until a state saved earlier is restored.
    void Tint(Color color) { _tint = _tint * color; }
    void Magnify(Vec2 centre, float factor);
    void ClipToRect(const Rect& rect, Vec2 cornerRadii = Vec2(0));
    void ClipToConvex(std::span<const Vec2> points);
    bool IsInvisible() const { return _tint.a <= 0; }

    /// For a picture with a clear margin of its own.
    void AddGlyph(const AtlasRegion& region, const Rect& rect, Color color);
    void AddRectangle(const Rect& rect, Color color);
    /// With a `borderScale` above 0, the sprite's borders keep that many units to a design pixel and only the rest
    /// stretches. A rectangle whose `min` lies beyond its `max` mirrors the picture.
    void AddSprite(const Sprite& sprite, const Rect& rect, Color color, float borderScale = 0);

private:
    struct Batch
    {
        std::shared_ptr<AtlasPage> page;
        size_t firstVertex;
        size_t firstIndex;
    };

    /// The lines that divide a picture along one axis.
    class Divisions;

    void AddGrid(const AtlasRegion& region, Divisions columns, Divisions rows, Color color);
    bool Select(const AtlasRegion& region, Color color);
    void Take(const Polygon& piece) override;

    Vec2 _screenSize{0};
    Affine _worldToScreen;
    Affine _localToWorld;
    Affine _transform;
    Color _tint;
    ClipStack _clips;

    AtlasRegion _white;
    /// What the pieces being cut are drawn with.
    const AtlasRegion* _region = nullptr;
    Color _color;

    std::vector<Vertex> _vertices;
    /// Counted from the first vertex of their batch.
    std::vector<int> _indices;
    std::vector<Batch> _batches;
};

} // namespace Engine
