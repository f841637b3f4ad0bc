#pragma once

#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerTarget.h"

namespace Engine
{

/// The solid outline of an object. It stands still unless the object also has a `Body`.
class Collider : public Component, public PointerTarget
{
public:
    void Configure(const Attributes& attributes) override;

    /// Where the object is now.
    Shape WorldShape() const;
    Rect WorldBounds() const { return WorldShape().Bounds(); }
    bool Covers(Vec2 worldPoint) const override { return WorldShape().Contains(worldPoint); }

    /// The share of its speed that a body keeps. That of a standing collider counts; of two bodies, the larger.
    float Bounce() const { return _bounce; }
    /// From 0 to 31, for the layer masks of casts.
    int Layer() const { return _layer; }
    /// A trigger only takes the pointer: nothing collides with it, and casts pass through it.
    bool IsTrigger() const { return _trigger; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual Shape ReadShape(const Attributes& attributes) = 0;

    const Shape& LocalShape() const { return _shape; }

private:
    Shape _shape;
    float _bounce = 0;
    int _layer = 0;
    bool _trigger = false;
};

class CircleCollider : public Collider
{
public:
    float Radius() const { return LocalShape().radius; }

protected:
    Shape ReadShape(const Attributes& attributes) override;
};

class BoxCollider : public Collider
{
public:
    Vec2 Size() const { return LocalShape().Bounds().Size(); }

protected:
    Shape ReadShape(const Attributes& attributes) override;
};

/// Convex, with three to eight corners.
class PolygonCollider : public Collider
{
protected:
    Shape ReadShape(const Attributes& attributes) override;
};

/// A line through points, solid from both sides.
class EdgeCollider : public Collider
{
protected:
    Shape ReadShape(const Attributes& attributes) override;
};

/// For a component that wants to hear of the contacts of its object's collider. Both objects hear, after the fixed
/// step, so a handler may deactivate a body. A contact starts when one collider pushes on the other and ends when
/// they part; placing, activating or deactivating a body is neither.
class ContactHandler
{
public:
    virtual void OnContactStart(Collider& /*other*/) {}
    virtual void OnContactEnd(Collider& /*other*/) {}

protected:
    ~ContactHandler() = default;
};

} // namespace Engine
