#pragma once

#include "engine/render/ImageDecoder.h"

#include <filesystem>

namespace Engine
{

std::unique_ptr<ImageDecoder> MakeSdlImageDecoder();

/// Throws when the file cannot be written.
void SavePng(const Bitmap& pixels, const std::filesystem::path& file);

} // namespace Engine
