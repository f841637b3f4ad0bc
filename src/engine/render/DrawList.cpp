/*
 * Turns sprites, glyphs and rectangles into batched triangles, one batch for each run of pieces on
 * the same atlas page. Each picture is first selected, which stores its region and colour, then
 * placed on the screen as quads and sent through the clip stack. That calls back into `Take`,
 * which reads the stored selection and appends vertices and indices. Clips and pictures use the
 * transform current at the time of the call, so it has to be set before them.
 */
#include "engine/render/DrawList.h"

#include "engine/core/Services.h"
#include "engine/render/Sprite.h"

#include <algorithm>

namespace Engine
{

// The lines that divide a picture along one axis, from one end to the other. `Slice` relies on
// there being just the two ends, so it must come before `Feather`.
class DrawList::Divisions
{
public:
    struct Line
    {
        float position;
        float fraction; ///< Of the picture.
        float alpha = 1;
    };

    Divisions(float from, float to) : _lines{{{from, 0}, {to, 1}}} {}

    /// Keeps the two ends of a picture `length` long at `scale`, or as large as they fit.
    void Slice(float length, float before, float after, float scale)
    {
        if (before + after <= 0)
            return;
        const float span = _lines[1].position - _lines[0].position;
        // Borders of 10 and 10 at scale 2 need 40 units; a span of 30 lowers the scale to 30 / 20
        // = 1.5. The sign of the span is carried over so that mirrored pictures are divided in the
        // right direction.
        scale = std::copysign(std::min(scale, std::abs(span) / (before + after)), span);
        // The far line goes in first, while index 1 is still the end of the picture; the near line
        // then pushes it to index 2.
        Insert(1, {_lines[1].position - after * scale, std::max(1 - after / length, 0.0f)});
        Insert(1, {_lines[0].position + before * scale, std::min(before / length, 1.0f)});
    }

    /// Lets both ends fade over one pixel, which is `pixel` units wide.
    void Feather(float pixel)
    {
        Line& first = _lines[0];
        Line& last = _lines[_count - 1];
        const float outward = std::copysign(pixel / 2, last.position - first.position);
        // Both outer lines are worked out before the ends move inwards, so the fade is centred on
        // the true edge.
        const Line before{first.position - outward, 0, 0};
        const Line after{last.position + outward, 1, 0};
        MoveTowards(first, _lines[1], pixel / 2);
        MoveTowards(last, _lines[_count - 2], pixel / 2);
        // `first` and `last` refer to places in the array, so inserting has to wait until they are
        // no longer used.
        Insert(_count, after);
        Insert(0, before);
    }

    std::span<const Line> Lines() const { return {_lines.data(), _count}; }

private:
    static void MoveTowards(Line& line, const Line& neighbour, float distance)
    {
        // Moves by at most half the gap, so lines closer than the fade do not cross, and
        // coinciding ones do not divide by zero.
        const float t = distance / std::max(std::abs(neighbour.position - line.position), 2 * distance);
        line = {Lerp(line.position, neighbour.position, t), Lerp(line.fraction, neighbour.fraction, t)};
    }

    void Insert(size_t index, Line line)
    {
        for (size_t i = _count++; i > index; --i)
            _lines[i] = _lines[i - 1];
        _lines[index] = line;
    }

    // Two ends, two from `Slice` and two from `Feather`; each may therefore run once at most.
    std::array<Line, 6> _lines;
    size_t _count = 2;
};

void DrawList::Reset(Vec2 screenSize)
{
    _screenSize = screenSize;
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    Restore({});
}

void DrawList::Submit(GraphicsDevice& device) const
{
    for (size_t i = 0; i < _batches.size(); ++i)
    {
        const Batch& batch = _batches[i];
        const bool isLast = i + 1 == _batches.size();
        // A batch stores only where it starts and ends where the next one starts.
        const size_t vertexEnd = isLast ? _vertices.size() : _batches[i + 1].firstVertex;
        const size_t indexEnd = isLast ? _indices.size() : _batches[i + 1].firstIndex;
        // Without a texture the batch is skipped and the others are still drawn.
        if (Texture* texture = batch.page->Upload(device))
            device.Draw(*texture, std::span(_vertices).first(vertexEnd).subspan(batch.firstVertex),
                        std::span(_indices).first(indexEnd).subspan(batch.firstIndex));
    }
}

void DrawList::Restore(const Inherited& state)
{
    // `_transform` still holds the old product after this, so `SetLocalToWorld` has to follow
    // before anything is drawn or clipped.
    _worldToScreen = state.worldToScreen;
    _tint = state.tint;
    _clips.PopTo(state.clipDepth);
}

void DrawList::SetLocalToWorld(const Affine& localToWorld)
{
    _localToWorld = localToWorld;
    _transform = _worldToScreen * localToWorld;
}

float DrawList::PixelsPerUnit() const
{
    return std::max(Length(_transform.x), Length(_transform.y));
}

void DrawList::Magnify(Vec2 centre, float factor)
{
    const Vec2 fixed = _transform.Point(centre);
    // The offset keeps the centre in place: at 100 with factor 2, it lands on 200 - 100 = 100.
    _worldToScreen = Affine{{factor, 0}, {0, factor}, fixed * (1 - factor)} * _worldToScreen;
    _transform = _worldToScreen * _localToWorld;
}

void DrawList::ClipToRect(const Rect& rect, Vec2 cornerRadii)
{
    _clips.PushRounded(rect, cornerRadii, _transform);
}

void DrawList::ClipToConvex(std::span<const Vec2> points)
{
    _clips.PushSharp(points, _transform);
}

void DrawList::AddGlyph(const AtlasRegion& region, const Rect& rect, Color color)
{
    if (!Select(region, color))
        return;
    Polygon quad;
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
        quad.corners[quad.count++] = {_transform.Point(rect.min + corner * rect.Size()), region.Uv(corner), 1};
    _clips.Cut(quad, *this);
}

void DrawList::AddRectangle(const Rect& rect, Color color)
{
    // Also true after the device has lost its textures, in which case the white picture is added
    // anew.
    if (!_white)
        _white = Use<Atlas>().Add(Bitmap(2, 2, {255, 255, 255, 255}));
    AddGrid(_white, {rect.min.x, rect.max.x}, {rect.min.y, rect.max.y}, color);
}

void DrawList::AddSprite(const Sprite& sprite, const Rect& rect, Color color, float borderScale)
{
    // Decided before the sprite is asked for its pixels, so that one that cannot be seen is never decoded.
    const Vec2 pixels = rect.Size() * Vec2(Length(_transform.x), Length(_transform.y));
    const Rect bounds = _transform.Bounds(rect);
    if (color.a <= 0 || pixels.x == 0 || pixels.y == 0 || bounds.max.x < 0 || bounds.max.y < 0 ||
        bounds.min.x > _screenSize.x || bounds.min.y > _screenSize.y)
        return;

    const Vec2 size = sprite.Size();
    const Insets border = sprite.Border();
    Divisions columns(rect.min.x, rect.max.x);
    Divisions rows(rect.min.y, rect.max.y);
    // The more stretched axis decides: a 50 by 50 sprite drawn at 200 by 100 pixels asks for scale
    // 4. A mirrored rectangle has a negative size, hence the absolute values.
    float scale = std::max(std::abs(pixels.x) / size.x, std::abs(pixels.y) / size.y);
    if (borderScale > 0 && border.left + border.right + border.top + border.bottom > 0)
    {
        columns.Slice(size.x, border.left, border.right, borderScale);
        rows.Slice(size.y, border.bottom, border.top, borderScale);
        // Borders keep their own scale however far the middle stretches, so they set the
        // sharpness: 2 units per sprite pixel at 3 screen pixels per unit ask for 6.
        scale = borderScale * PixelsPerUnit();
    }
    AddGrid(sprite.Region(scale), columns, rows, color);
}

void DrawList::AddGrid(const AtlasRegion& region, Divisions columns, Divisions rows, Color color)
{
    const Vec2 scale(Length(_transform.x), Length(_transform.y));
    // A flattened axis would show nothing and make the pixel widths below divide by zero.
    if (scale.x == 0 || scale.y == 0 || !Select(region, color))
        return;

    // Upright edges stay sharp, so that tiles meet without a seam.
    if (std::abs(_transform.x.x * _transform.x.y) > 1e-4f * scale.x * scale.x)
    {
        // One screen pixel in local units: at 4 pixels per unit it is 0.25.
        columns.Feather(1 / scale.x);
        rows.Feather(1 / scale.y);
    }

    const auto xs = columns.Lines();
    const auto ys = rows.Lines();
    const auto corner = [&](size_t column, size_t row) {
        return Polygon::Corner{_transform.Point({xs[column].position, ys[row].position}),
                               region.Uv({xs[column].fraction, ys[row].fraction}), xs[column].alpha * ys[row].alpha};
    };
    Polygon quad;
    quad.count = 4;
    for (size_t row = 1; row < ys.size(); ++row)
    {
        for (size_t column = 1; column < xs.size(); ++column)
        {
            // Borders that fill the whole span leave a middle of no size.
            if (xs[column - 1].position == xs[column].position || ys[row - 1].position == ys[row].position)
                continue;
            quad.corners[0] = corner(column - 1, row - 1);
            quad.corners[1] = corner(column, row - 1);
            quad.corners[2] = corner(column, row);
            quad.corners[3] = corner(column - 1, row);
            _clips.Cut(quad, *this);
        }
    }
}

bool DrawList::Select(const AtlasRegion& region, Color color)
{
    // Only the address is kept, so the region must outlive the cutting that follows.
    _region = &region;
    _color = color * _tint;
    return region && _color.a > 0;
}

void DrawList::Take(const Polygon& piece)
{
    // Only the newest batch is extended, even if an older one has the same page; joining that one
    // would change what is drawn over what.
    if (_batches.empty() || _batches.back().page != _region->Page())
        _batches.push_back({_region->Page(), _vertices.size(), _indices.size()});

    // Indices count from the batch's first vertex, matching the vertex range that `Submit` hands
    // over.
    const auto first = static_cast<int>(_vertices.size() - _batches.back().firstVertex);
    Pixel color = ToPixel(_color);
    for (const Polygon::Corner& corner : std::span(piece.corners.data(), piece.count))
    {
        color.a = ToByte(_color.a * corner.alpha);
        // Flips y, as positions so far count from the bottom: on a screen 720 high, 700 becomes
        // 20.
        _vertices.push_back({{corner.position.x, _screenSize.y - corner.position.y}, color, corner.uv});
    }
    // A fan round the first corner, which suits convex pieces: five corners give 0 1 2, 0 2 3 and
    // 0 3 4.
    for (int i = 2; i < static_cast<int>(piece.count); ++i)
        for (const int index : {first, first + i - 1, first + i})
            _indices.push_back(index);
}

} // namespace Engine
