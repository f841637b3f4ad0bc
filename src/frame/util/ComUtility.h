#pragma once

namespace Engine
{
class Object;
}

/// Each of these does nothing when an object is missing.
namespace QZFrame::ComUtility
{

/// The child keeps its place in the world.
void AddChild(Engine::Object* target, Engine::Object* child);
/// Under a canvas, the object then covers its parent; elsewhere it sits unturned at the world's origin. Its scale is 1.
void Reset(Engine::Object* target);

} // namespace QZFrame::ComUtility
