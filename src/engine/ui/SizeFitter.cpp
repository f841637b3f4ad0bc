/*
 * Sizes an object to the preferred size of its content plus padding, with an optional limit on the
 * width. Enabling, resizing and `Refit` only request a layout; `OnLayout` does the measuring.
 */
#include "engine/ui/SizeFitter.h"

#include "engine/content/Attributes.h"
#include "engine/scene/Object.h"
#include "engine/ui/Layout.h"

#include <tuple>

namespace Engine
{

void Measurable::Remeasure(Object& object)
{
    if (auto* fitter = object.Get<SizeFitter>())
        fitter->Refit();
}

void SizeFitter::Configure(const Attributes& attributes)
{
    std::tie(_fitsWidth, _fitsHeight) = attributes.Choice<std::pair<bool, bool>>(
        "fit", {true, true}, {{"both", {true, true}}, {"width", {true, false}}, {"height", {false, true}}});
    _padding = attributes.Vector("padding");
    _maxWidth = attributes.Float("maxWidth");
}

void SizeFitter::OnLayout()
{
    Object& object = GetObject();
    const Measurable* content = object.Get<Layout>();
    if (!content)
        content = object.Get<Measurable>();
    if (!content || !IsEnabled())
        return;

    const Vec2 size = object.Size();
    // The limit includes the padding: 300 with a padding of 10 offers the content 280.
    const float widest = !_fitsWidth ? size.x : _maxWidth > 0 ? _maxWidth : Measurable::Unlimited;
    const Vec2 wanted = content->PreferredSize(widest - 2 * _padding.x) + 2.0f * _padding;
    const Vec2 fitted(_fitsWidth ? std::min(wanted.x, widest) : size.x, _fitsHeight ? wanted.y : size.y);
    // Setting a size can bring on `OnResized` and with it another layout, so tiny differences are
    // left alone.
    if (Distance(fitted, size) > 0.001f)
        object.SetSize(fitted);
}

} // namespace Engine
