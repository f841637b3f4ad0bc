#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>

namespace Engine
{
class Object;
}

namespace QZFrame::TransformUtility
{

/// The names from the root down to the object.
std::string GetRoute(const Engine::Object& transform, std::string_view splitter = ".");

} // namespace QZFrame::TransformUtility

namespace DefaultNamespace::PositionUtility
{

/// The position and depth that `target` would have as a child of `parent`, or as a root. Zero without a target.
Engine::Vec3 GetLocalPosition(const Engine::Object* parent, const Engine::Object* target);

} // namespace DefaultNamespace::PositionUtility
