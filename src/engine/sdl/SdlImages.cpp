/*
 * Turns image bytes into RGBA bitmaps and writes bitmaps as PNG. Decode tries ReadPng first and
 * gives SDL_image what that declines, JPEG included; a default bitmap means failure.
 */
#include "engine/sdl/SdlImages.h"

#include "engine/render/PngReader.h"
#include "engine/sdl/SdlHandle.h"

#include <SDL_image.h>

#include <climits>
#include <cstring>

namespace Engine
{
namespace
{

class SdlImageDecoder final : public ImageDecoder
{
public:
    Bitmap Decode(std::string_view bytes) override
    {
        if (std::optional<Bitmap> pixels = ReadPng(bytes))
            return std::move(*pixels);
        // SDL takes the length as an int, so longer input is refused instead of being cut.
        SDL_RWops* stream =
            bytes.size() <= INT_MAX ? SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())) : nullptr;
        if (!stream)
            return {};
        // Named decoders only: bytes from outside should not reach the many others.
        SdlHandle<SDL_Surface> surface(IMG_isPNG(stream) ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream));
        // The two loaders leave the stream open, whether or not they succeed.
        SDL_RWclose(stream);
        if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
            surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!surface)
            return {};

        Bitmap pixels(surface->w, surface->h);
        // Copied row by row, because a surface may pad its rows: three pixels take 12 bytes, but
        // the pitch can be larger.
        for (int y = 0; y < surface->h; ++y)
            std::memcpy(&pixels.At(0, y), static_cast<const char*>(surface->pixels) + ptrdiff_t{y} * surface->pitch,
                        sizeof(Pixel) * surface->w);
        return pixels;
    }
};

} // namespace

std::unique_ptr<ImageDecoder> MakeSdlImageDecoder()
{
    return std::make_unique<SdlImageDecoder>();
}

void SavePng(const Bitmap& pixels, const std::filesystem::path& file)
{
    // The surface borrows the bitmap's memory without copying it; const is cast away only to fit
    // SDL's signature.
    const SdlHandle<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.Data()), pixels.Width(), pixels.Height(), 32,
                                           pixels.Width() * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error("Cannot write " + file.string() + ": " + SDL_GetError());
}

} // namespace Engine
