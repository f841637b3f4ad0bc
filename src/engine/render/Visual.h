#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Animation.h"

namespace Engine
{

class DrawList;

/// A component that takes part in drawing. Both hooks work in the object's own frame and must not change the tree.
class Visual : public Component
{
public:
    /// Tints, magnifies or clips everything on this object and, under a canvas, below it.
    virtual void Prepare(DrawList& /*list*/) {}
    virtual void Draw(DrawList& /*list*/) {}
};

/// A visual with a colour that multiplies its picture.
class Tinted : public Visual, public Fadable
{
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetAlpha(float alpha) override { _color.a = alpha; }

private:
    Color _color;
};

/// The root of objects that are drawn in tree order through the main camera, rather than by depth.
class Overlay : public Component
{
public:
    /// A higher one is drawn later. Below 0, it lies beneath the world.
    int Order = 0;
};

} // namespace Engine
