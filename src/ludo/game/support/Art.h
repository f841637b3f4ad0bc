#pragma once

#include <string>

namespace Engine
{
class Image;
class Object;
} // namespace Engine

namespace Ludo
{

/// Shows the sprite of this name. If there is none the image is left empty, and the answer is false.
bool ShowSprite(Engine::Image& image, const std::string& name);
/// The same, and the image takes the sprite's own size.
bool ShowNativeSprite(Engine::Image& image, const std::string& name);
/// Copies the template of this name under the parent. Throws if there is none.
Engine::Object& Spawn(const std::string& templateName, Engine::Object& parent);

} // namespace Ludo
