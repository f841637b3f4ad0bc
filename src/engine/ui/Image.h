#pragma once

#include "engine/render/Visual.h"
#include "engine/ui/Measurable.h"
#include "engine/ui/PointerTarget.h"

namespace Engine
{

class Sprite;

/// A picture that fills its object's rectangle. One that was never given a sprite is a plain rectangle of its colour;
/// one whose sprite is missing or was taken away shows nothing.
class Image : public Tinted, public Measurable, public PointerTarget
{
public:
    /// Where a partly filled image grows from.
    enum class Fill
    {
        None,
        Left,
        Right,
        Bottom,
        Top,
        Radial
    };

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    /// Gives the object the sprite's own size; nothing happens without a sprite.
    void SetNativeSize();

    float FillAmount() const { return _amount; }
    /// Kept between 0 and 1.
    void SetFillAmount(float amount);

    Fill FillMode = Fill::None;
    bool Sliced = false;
    bool KeepsAspect = false;
    /// The pointer stops here instead of passing through.
    bool Blocks = false;

    void Configure(const Attributes& attributes) override;
    void Draw(DrawList& list) override;
    Vec2 PreferredSize(float maxWidth = Unlimited) const override;
    bool Covers(Vec2 worldPoint) const override;

private:
    Rect PictureRect() const;
    void DrawWhole(DrawList& list, const Rect& rect) const;
    void DrawWithin(DrawList& list, const Rect& rect, std::initializer_list<Vec2> outline) const;
    void DrawSector(DrawList& list, const Rect& rect) const;
    void DrawBar(DrawList& list, const Rect& rect) const;

    std::shared_ptr<Sprite> _sprite;
    bool _isPlain = true;
    float _sliceScale = 1;
    /// -1 on a mirrored axis.
    Vec2 _flip{1};
    float _amount = 1;
    /// Degrees counter-clockwise from the right.
    float _startAngle = 90;
    bool _clockwise = true;
};

} // namespace Engine
