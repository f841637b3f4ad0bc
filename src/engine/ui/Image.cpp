/*
 * Draws a sprite or a plain rectangle, whole or partly filled. Draw settles the picture's
 * rectangle and then picks the whole, sector or bar way. The two partial ways only set a clip and
 * draw the whole picture through it, so the picture does not stretch as the amount changes.
 */
#include "engine/ui/Image.h"

#include "engine/content/Attributes.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"

#include <algorithm>

namespace Engine
{

void Image::SetSprite(std::shared_ptr<Sprite> sprite)
{
    _sprite = std::move(sprite);
    // From now on a null sprite shows nothing instead of falling back to the plain rectangle.
    _isPlain = false;
    Remeasure(GetObject());
}

void Image::SetNativeSize()
{
    if (_sprite)
        GetObject().SetSize(_sprite->Size());
}

void Image::SetFillAmount(float amount)
{
    // The comparison is false for NaN, which therefore ends as 0 like a negative amount.
    _amount = amount > 0 ? std::min(amount, 1.0f) : 0;
}

void Image::Configure(const Attributes& attributes)
{
    _sprite = ReadSprite(attributes, "sprite");
    // Goes by the attribute and not by the sprite that was read, so a sprite that could not be
    // found does not become a coloured rectangle.
    _isPlain = !attributes.Has("sprite");
    SetColor(attributes.Colour("color"));
    Sliced = attributes.Flag("sliced");
    _sliceScale = attributes.Float("sliceScale", 1);
    KeepsAspect = attributes.Flag("keepAspect");
    Blocks = attributes.Flag("blocks");
    _flip =
        attributes.Choice<Vec2>("flip", _flip, {{"none", {1, 1}}, {"x", {-1, 1}}, {"y", {1, -1}}, {"both", {-1, -1}}});
    FillMode = attributes.Choice("fill", Fill::None,
                                 {{"none", Fill::None},
                                  {"left", Fill::Left},
                                  {"right", Fill::Right},
                                  {"bottom", Fill::Bottom},
                                  {"top", Fill::Top},
                                  {"radial", Fill::Radial}});
    SetFillAmount(attributes.Float("amount", 1));
    _startAngle = attributes.Float("startAngle", _startAngle);
    _clockwise = attributes.Flag("clockwise", _clockwise);
    // Needs the sprite read above.
    if (attributes.Flag("nativeSize"))
        SetNativeSize();
}

Vec2 Image::PreferredSize(float /*maxWidth*/) const
{
    return _sprite ? _sprite->Size() : Vec2(0);
}

bool Image::Covers(Vec2 worldPoint) const
{
    return Blocks && GetObject().LocalRect().Contains(GetObject().ToLocal(worldPoint));
}

void Image::Draw(DrawList& list)
{
    const Rect rect = PictureRect();
    if (rect.Size().x <= 0 || rect.Size().y <= 0)
        return;
    if (FillMode == Fill::None || _amount >= 1)
        DrawWhole(list, rect);
    else if (FillMode == Fill::Radial)
        DrawSector(list, rect);
    else
        DrawBar(list, rect);
}

Rect Image::PictureRect() const
{
    const Rect rect = GetObject().LocalRect();
    if (!KeepsAspect || !_sprite)
        return rect;
    // The smaller ratio makes the picture fit: a 100 by 50 sprite in a 200 by 200 rectangle gives
    // 2 and 4, so it is drawn at 200 by 100.
    const Vec2 ratio = rect.Size() / _sprite->Size();
    const Vec2 size = _sprite->Size() * std::min(ratio.x, ratio.y);
    // The local origin is the pivot, so the smaller picture keeps the pivot at the same share of
    // its size.
    const Vec2 corner = -GetObject().Pivot() * size;
    return {corner, corner + size};
}

void Image::DrawWhole(DrawList& list, const Rect& rect) const
{
    // Negative on a mirrored axis, which swaps min and max there in the rectangle passed on.
    const Vec2 half = rect.Size() / 2.0f * _flip;
    if (_sprite)
        list.AddSprite(*_sprite, _flip == Vec2(1) ? rect : Rect{rect.Center() - half, rect.Center() + half}, GetColor(),
                       Sliced ? _sliceScale : 0);
    else if (_isPlain)
        list.AddRectangle(rect, GetColor());
}

void Image::DrawWithin(DrawList& list, const Rect& rect, std::initializer_list<Vec2> outline) const
{
    // Without the restore at the end, the clip would stay on for whatever is drawn next.
    const DrawList::Inherited unclipped = list.Save();
    list.ClipToConvex({outline.begin(), outline.size()});
    DrawWhole(list, rect);
    list.Restore(unclipped);
}

void Image::DrawSector(DrawList& list, const Rect& rect) const
{
    // A quarter at a time, since a clip must be convex.
    const auto ray = [&](float turns) {
        // Angles grow counter-clockwise, so clockwise turns are subtracted: from 90 degrees, a
        // quarter turn leads to 0, the right side.
        const float angle = ToRadians(_startAngle + (_clockwise ? -360 : 360) * turns);
        // In shares of the size, the outer edge of a full quarter is 1.5 * cos 45°, about 1.06,
        // from the centre, beyond the corners at 0.71.
        return rect.Center() + Vec2(std::cos(angle), std::sin(angle)) * rect.Size() * 1.5f;
    };
    for (int quarter = 0; quarter < 4; ++quarter)
        if (const float from = static_cast<float>(quarter) / 4; from < _amount)
            DrawWithin(list, rect, {rect.Center(), ray(from), ray(std::min(from + 0.25f, _amount))});
}

void Image::DrawBar(DrawList& list, const Rect& rect) const
{
    const int axis = FillMode == Fill::Left || FillMode == Fill::Right ? 0 : 1;
    const float length = rect.Size()[axis] * _amount;
    Rect shown = rect;
    // The side that the bar grows from stays put and the opposite one moves: at 0.25 of a width of
    // 200, Right shows the last 50 units.
    if (FillMode == Fill::Left || FillMode == Fill::Bottom)
        shown.max[axis] = rect.min[axis] + length;
    else
        shown.min[axis] = rect.max[axis] - length;
    DrawWithin(list, rect, {shown.min, {shown.max.x, shown.min.y}, shown.max, {shown.min.x, shown.max.y}});
}

} // namespace Engine
