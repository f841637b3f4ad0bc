#pragma once

#include <string>

namespace Engine
{
class Image;
}

namespace Billiards
{
/// Shows a player's picture: `icon` is an address, or the name of a built-in sprite in the local rule mode.
/// An empty one leaves the image as it is.
void ShowAvatar(Engine::Image& image, const std::string& icon);
} // namespace Billiards
