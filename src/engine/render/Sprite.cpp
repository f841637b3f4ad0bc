#include "engine/render/Sprite.h"

#include "engine/content/Attributes.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/render/ImageDecoder.h"

#include <algorithm>
#include <stdexcept>

namespace Engine
{
namespace
{

/// The side of the largest texture that every device supports.
constexpr int MaxTextureSide = 4096;

} // namespace

std::shared_ptr<Sprite> Sprite::Open(std::string bytes)
{
    const std::optional<ImageHeader> header = ReadImageHeader(bytes);
    if (!header || int64_t{header->width} * header->height > MaxPixels ||
        std::max(header->width, header->height) > 4 * MaxTextureSide)
        return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->_bytes = std::move(bytes);
    sprite->_header = *header;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromFile(const std::string& file, std::string bytes)
{
    auto sprite = Open(std::move(bytes));
    if (!sprite)
        throw std::runtime_error(file + ": not a picture, or too large");
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromDownload(std::string bytes)
{
    auto sprite = Open(std::move(bytes));
    ImageDecoder* decoder = GetImageDecoder();
    if (!sprite || (decoder && decoder->Decode(sprite->_bytes).IsEmpty()))
        return nullptr;
    sprite->_header = {.width = sprite->_header.width, .height = sprite->_header.height};
    return sprite;
}

Vec2 Sprite::Size() const
{
    return Vec2(_header.width, _header.height) / _header.density;
}

Insets Sprite::Border() const
{
    return {_header.slice[0], _header.slice[1], _header.slice[2], _header.slice[3]};
}

Bitmap Sprite::Decode(int halvings) const
{
    ImageDecoder* decoder = GetImageDecoder();
    Bitmap pixels = decoder ? decoder->Decode(_bytes) : Bitmap();
    if (pixels.IsEmpty())
        Log::ErrorOnce("The picture \"" + Name + "\" cannot be decoded");
    for (int i = 0; i < halvings; ++i)
        pixels = pixels.Halved();
    return pixels;
}

const AtlasRegion& Sprite::Region(float scale) const
{
    const int halvings = HalvingsFor(scale);
    AtlasRegion& region = _regions[halvings];
    if (!region && !_damaged)
    {
        Bitmap pixels = Decode(halvings);
        pixels.BleedColors();
        region = Use<Atlas>().Add(pixels);
        _damaged = pixels.IsEmpty();
    }
    return region;
}

int Sprite::HalvingsFor(float scale) const
{
    // Linear filtering is clean up to about two texels a pixel. Large pictures are halved a little sooner, for memory.
    const bool isLarge = _header.width * _header.height > 256 * 256;
    const float mostTexelsPerPixel = isLarge ? 1.8f : 2.3f;
    const int side = std::max(_header.width, _header.height);

    int halvings = 0;
    const auto isTooFine = [&] {
        const int halvedSide = side >> halvings;
        const float texelsPerDesignPixel = _header.density / static_cast<float>(1 << halvings);
        return halvedSide > MaxTextureSide - 4 ||
               (halvedSide > 16 && texelsPerDesignPixel > mostTexelsPerPixel * scale);
    };
    while (halvings + 1 < std::ssize(_regions) && isTooFine())
        ++halvings;
    return halvings;
}

std::shared_ptr<Sprite> ReadSprite(const Attributes& attributes, std::string_view name)
{
    const std::string sprite = attributes.Text(name);
    return sprite.empty() ? nullptr : Use<Content>().Find<Sprite>(sprite);
}

} // namespace Engine
