/*
 * The service owns the decoder: setting another destroys the one before, so pointers from the
 * getter last only until then.
 */
#include "engine/render/ImageDecoder.h"

#include "engine/core/Services.h"

namespace Engine
{

void SetImageDecoder(std::unique_ptr<ImageDecoder> decoder)
{
    Use<std::unique_ptr<ImageDecoder>>() = std::move(decoder);
}

ImageDecoder* GetImageDecoder()
{
    return Use<std::unique_ptr<ImageDecoder>>().get();
}

} // namespace Engine
