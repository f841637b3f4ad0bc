/*
 * Reads a picture's settings from a template and hands the draw list its rectangle in world units,
 * laid out around the pivot as the origin.
 */
#include "engine/render/WorldSprite.h"

#include "engine/content/Attributes.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace Engine
{

Vec2 WorldSprite::Size() const
{
    return _size.value_or(_sprite ? _sprite->Size() / _pixelsPerUnit : Vec2(0));
}

void WorldSprite::Configure(const Attributes& attributes)
{
    _sprite = ReadSprite(attributes, "sprite");
    SetColor(attributes.Colour("color"));
    if (attributes.Has("size"))
        _size = attributes.Vector("size");
    _pivot = attributes.Vector("pivot", _pivot);
    _sliced = attributes.Flag("sliced");
    _pixelsPerUnit = attributes.Float("pixelsPerUnit", _pixelsPerUnit);
    if (_pixelsPerUnit <= 0)
        attributes.Refuse("pixelsPerUnit", "above 0");
}

void WorldSprite::Draw(DrawList& list)
{
    // A pivot of (0.5, 0.5) and a size of (2, 1) give the corners (-1, -0.5) and (1, 0.5).
    if (_sprite)
        list.AddSprite(*_sprite, {-_pivot * Size(), (1.0f - _pivot) * Size()}, GetColor(),
                       _sliced ? 1 / _pixelsPerUnit : 0);
}

} // namespace Engine
