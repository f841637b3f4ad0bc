#pragma once

#include "engine/render/Bitmap.h"

#include <memory>
#include <string_view>

namespace Engine
{

/// Turns the bytes of a PNG or JPEG file into pixels.
class ImageDecoder
{
public:
    virtual ~ImageDecoder() = default;

    /// Empty when the bytes are damaged.
    virtual Bitmap Decode(std::string_view bytes) = 0;
};

/// Sets the decoder of this run. Pictures are decoded when first drawn, so a run that never draws needs none.
void SetImageDecoder(std::unique_ptr<ImageDecoder> decoder);
ImageDecoder* GetImageDecoder();

} // namespace Engine
