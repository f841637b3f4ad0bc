/*
 * Turns attributes into a collision outline and keeps solid colliders listed in Physics while they
 * are enabled. Configure asks the concrete class for its shape through ReadShape and stores it in
 * the object's own space. WorldShape maps that through the object's present transform at each
 * call, so a moved object needs no update here.
 */
#include "engine/physics/Collider.h"

#include "engine/content/Attributes.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"

namespace Engine
{
namespace
{

std::vector<Vec2> ReadPoints(const Attributes& attributes, size_t least)
{
    const std::vector<float> numbers = attributes.Floats("points");
    if (numbers.size() % 2 != 0 || numbers.size() < least * 2)
        attributes.Refuse("points", "at least " + std::to_string(least) + " pairs of x and y");
    std::vector<Vec2> points;
    for (size_t i = 0; i < numbers.size(); i += 2)
        points.emplace_back(numbers[i], numbers[i + 1]);
    return points;
}

} // namespace

void Collider::Configure(const Attributes& attributes)
{
    // The offset goes into the stored shape, so WorldShape has just the object's transform left to
    // apply.
    _shape = ReadShape(attributes).Transformed({.origin = attributes.Vector("offset")});
    _bounce = attributes.Float("bounce");
    _trigger = attributes.Flag("trigger");
    _layer = attributes.Int("layer");
    if (_layer < 0 || _layer > 31)
        attributes.Refuse("layer", "from 0 to 31");
}

Shape Collider::WorldShape() const
{
    return _shape.Transformed(GetObject().LocalToWorld());
}

void Collider::OnEnable()
{
    // OnDisable tests the same flag, so it must not change in between: Physics would keep a
    // pointer to a disabled collider.
    if (!_trigger)
        Use<Physics>().Add(*this);
}

void Collider::OnDisable()
{
    if (!_trigger)
        Use<Physics>().Remove(*this);
}

Shape CircleCollider::ReadShape(const Attributes& attributes)
{
    return {.radius = attributes.Float("radius", 0.5f)};
}

Shape BoxCollider::ReadShape(const Attributes& attributes)
{
    const Vec2 half = attributes.Vector("size", Vec2(1)) * 0.5f;
    // The corners run round the outline, as Contains and After need. Size (2, 1) gives (-1, -0.5),
    // (1, -0.5), (1, 0.5), (-1, 0.5).
    return {Shape::Kind::Polygon, {-half, {half.x, -half.y}, half, {-half.x, half.y}}};
}

Shape PolygonCollider::ReadShape(const Attributes& attributes)
{
    Shape shape{Shape::Kind::Polygon, ReadPoints(attributes, 3)};
    // Eight is Box2D's usual limit for the corners of a polygon.
    if (shape.points.size() > 8)
        attributes.Refuse("points", "at most 8 pairs");
    return shape;
}

Shape EdgeCollider::ReadShape(const Attributes& attributes)
{
    Shape shape{Shape::Kind::Line, ReadPoints(attributes, 2)};
    // A line has one side fewer than points, so a, b, c closes by becoming a, b, c, a: three
    // sides.
    if (attributes.Flag("loop"))
        shape.points.push_back(shape.points.front());
    return shape;
}

} // namespace Engine
