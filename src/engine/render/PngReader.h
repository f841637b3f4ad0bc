#pragma once

#include "engine/render/Bitmap.h"

#include <optional>
#include <string_view>

namespace Engine
{

/// Reads the PNG files that the content and most downloads are: eight bits a channel, RGB or RGBA, not interlaced. It
/// is several times quicker than the platform's decoder, which matters as pictures are unpacked while a game runs.
/// Null for any other kind of PNG and for a damaged file: the platform's decoder has the last word on those.
std::optional<Bitmap> ReadPng(std::string_view bytes);

} // namespace Engine
