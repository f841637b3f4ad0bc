/*
 * Places objects in a tree of rectangles: anchors and pivot pick a point in the parent's
 * rectangle, and position, rotation and scale build on it. Setters only mark a subtree as moved,
 * and each matrix is rebuilt when next read. A new size, by contrast, passes down to the children
 * at once. Readers that depend on layout first settle any that is pending.
 */
#include "engine/scene/Object.h"

#include "engine/scene/World.h"

namespace Engine
{
namespace
{

void ResolveLayout()
{
    Use<World>().ResolveLayout();
}

} // namespace

Vec2 Object::LocalPosition() const
{
    ResolveLayout();
    return AnchorPoint() + _placement.anchoredPosition;
}

void Object::SetLocalPosition(Vec2 position)
{
    // The anchor point depends on the parent's size, which a pending layout may still change.
    ResolveLayout();
    SetAnchoredPosition(position - AnchorPoint());
}

void Object::SetWorldPosition(Vec2 position)
{
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

void Object::SetLocalRotation(float degrees)
{
    _placement.rotation = degrees;
    MarkMoved();
}

float Object::WorldRotation() const
{
    return _placement.rotation + (_parent ? _parent->WorldRotation() : 0);
}

void Object::SetWorldRotation(float degrees)
{
    SetLocalRotation(degrees - (_parent ? _parent->WorldRotation() : 0));
}

void Object::SetLocalScale(Vec2 scale)
{
    _placement.scale = scale;
    MarkMoved();
}

Vec2 Object::WorldScale() const
{
    return _placement.scale * (_parent ? _parent->WorldScale() : Vec2(1));
}

void Object::SetWorldScale(Vec2 scale)
{
    const Vec2 above = _parent ? _parent->WorldScale() : Vec2(1);
    // A scale of 0 above cannot be divided out, so the object then keeps its local scale.
    if (above.x != 0 && above.y != 0)
        SetLocalScale(scale / above);
}

float Object::WorldDepth() const
{
    return _placement.depth + (_parent ? _parent->WorldDepth() : 0);
}

const Affine& Object::LocalToWorld() const
{
    ResolveLayout();
    if (_moved)
    {
        const Affine local =
            Affine::From(AnchorPoint() + _placement.anchoredPosition, _placement.rotation, _placement.scale);
        // The parent clears its own mark in this call, so an unmarked object has no marked
        // ancestor.
        _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
        _moved = false;
    }
    return _localToWorld;
}

void Object::SetAnchors(Vec2 min, Vec2 max)
{
    _placement.anchorMin = min;
    _placement.anchorMax = max;
    MarkMoved();
    UpdateSize();
}

void Object::SetPivot(Vec2 pivot)
{
    _placement.pivot = pivot;
    MarkMoved();
}

Vec2 Object::AnchoredPosition() const
{
    ResolveLayout();
    return _placement.anchoredPosition;
}

void Object::SetAnchoredPosition(Vec2 position)
{
    _placement.anchoredPosition = position;
    MarkMoved();
}

Vec2 Object::Size() const
{
    ResolveLayout();
    return _size;
}

void Object::SetSize(Vec2 size)
{
    _placement.extraSize = size - AnchorSpan();
    UpdateSize();
}

void Object::SetInsets(const Insets& insets)
{
    _placement.extraSize = -Vec2(insets.left + insets.right, insets.top + insets.bottom);
    // In a parent 100 wide with full anchors, insets of 10 left and 30 right at pivot 0.5 give an
    // extra size of -40, so a width of 60, and a position of 10 - 20 = -10. The left edge then
    // lies 10 inside the parent's.
    SetAnchoredPosition(Vec2(insets.left, insets.bottom) + _placement.extraSize * _placement.pivot);
    UpdateSize();
}

void Object::Stretch()
{
    SetLocalScale(1);
    _placement.anchorMin = Vec2(0);
    _placement.anchorMax = Vec2(1);
    SetInsets({});
}

Rect Object::LocalRect() const
{
    const Vec2 size = Size();
    const Vec2 min = -_placement.pivot * size;
    return {min, min + size};
}

Vec2 Object::AnchorSpan() const
{
    return _parent ? _parent->_size * (_placement.anchorMax - _placement.anchorMin) : Vec2(0);
}

Vec2 Object::AnchorPoint() const
{
    if (!_parent)
        return Vec2(0);
    // The parent's pivot is the origin of its local space, hence the subtraction; the object's own
    // pivot picks the point within the anchor span.
    return _parent->_size * (_placement.anchorMin - _parent->_placement.pivot) + AnchorSpan() * _placement.pivot;
}

void Object::UpdateSize()
{
    const Vec2 size = AnchorSpan() + _placement.extraSize;
    if (std::exchange(_size, size) == size)
        return;
    MarkMoved();
    for (size_t i = 0; i < _children.size(); ++i)
        _children[i]->UpdateSize();
    // Indexed, since a hook that adds a component can reallocate the list.
    for (size_t i = 0; i < _components.size(); ++i)
        _components[i]->OnResized();
    if (_parent)
        _parent->NotifyChildrenChanged();
}

void Object::MarkMoved()
{
    // What is below a marked object is marked already, so the walk can stop here.
    if (std::exchange(_moved, true))
        return;
    for (const auto& child : _children)
        child->MarkMoved();
}

} // namespace Engine
