/*
 * Puts a string on screen in cached stages. Drawing pulls them in: the painter needs the layout,
 * the layout needs the shaped text, and each of these two is built on first use and kept. Changes
 * run the other way and drop what no longer holds: a new text or new effects drop both, while a
 * new format or a resized object drops the layout alone.
 */
#include "engine/text/Text.h"

#include "engine/content/Attributes.h"
#include "engine/core/Services.h"
#include "engine/scene/Object.h"
#include "engine/text/FontSet.h"

namespace Engine
{

void Text::Configure(const Attributes& attributes)
{
    _format.size = attributes.Float("size", _format.size);
    if (_format.size <= 0)
        attributes.Refuse("size", "above 0");
    _format.minSize = attributes.Float("minSize");
    _format.alignment = attributes.Alignment("align", _format.alignment);
    _format.mirrors = attributes.Flag("mirror");
    _format.lineSpacing = attributes.Float("lineSpacing", _format.lineSpacing);
    _format.wrap = attributes.Flag("wrap", _format.wrap);

    SetColor(attributes.Colour("color"));
    _effects.bold = attributes.Flag("bold");
    _effects.outline = attributes.Float("outline");
    _effects.outlineColor = attributes.Colour("outlineColor", _effects.outlineColor);
    _effects.shadow = attributes.Vector("shadow");
    _effects.shadowColor = attributes.Colour("shadowColor", _effects.shadowColor);

    _text = attributes.Body();
}

void Text::SetText(std::string text)
{
    SetTextWithPlaceholders(std::move(text), {});
}

void Text::SetTextWithPlaceholders(std::string text, std::vector<TextPlaceholder> placeholders)
{
    // Placeholders are not compared, so an equal text counts as no change only when neither the
    // old nor the new one has any.
    if (text == _text && placeholders.empty() && _placeholders.empty())
        return;
    _text = std::move(text);
    _placeholders = std::move(placeholders);
    InvalidateShape();
}

void Text::SetFontSize(float size)
{
    TextFormat format = _format;
    format.size = size;
    SetFormat(format);
}

void Text::SetFormat(const TextFormat& format)
{
    // A size of zero or less is ignored, as measuring divides by the size.
    if (format.size <= 0 || format == _format)
        return;
    _format = format;
    // The shaped text is kept, since no part of the format goes into shaping.
    InvalidateLayout();
    Remeasure(GetObject());
}

void Text::SetEffects(const TextEffects& effects)
{
    _effects = effects;
    // Bold is an input of shaping, so the shaped text must go too, not just the painter's glyphs.
    InvalidateShape();
}

Vec2 Text::PreferredSize(float maxWidth) const
{
    return Measure(Shaped(), _format, maxWidth);
}

std::optional<Rect> Text::CharacterBox(size_t index) const
{
    const Vec2 corner = GetObject().LocalRect().min;
    const std::vector<Rect>& boxes = Layout().characterBoxes;
    if (index >= boxes.size())
        return std::nullopt;
    return Rect{corner + boxes[index].min, corner + boxes[index].max};
}

void Text::Draw(DrawList& list)
{
    if (!_text.empty() && GetColor().a > 0)
        _painter.Draw(list, Layout(), GetObject().LocalRect().min, GetColor(), _effects);
}

const ShapedText& Text::Shaped() const
{
    if (!_shaped)
        _shaped = Shape(Use<FontSet>(), _text, _effects.bold, _placeholders);
    return *_shaped;
}

const TextLayout& Text::Layout() const
{
    // Read first: it may resize the object, which drops the layout.
    const Vec2 box = GetObject().Size();
    if (!_layout)
        _layout = LayOut(Shaped(), _format, box);
    return *_layout;
}

void Text::InvalidateShape()
{
    _shaped.reset();
    InvalidateLayout();
    Remeasure(GetObject());
}

void Text::InvalidateLayout()
{
    _layout.reset();
    _painter.Invalidate();
    RequestLayout();
}

} // namespace Engine
