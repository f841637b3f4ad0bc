#include "engine/render/Sprite.h"

#include "engine/content/Attributes.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/ImageDecoder.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace Engine
{
namespace
{

/// The side of the largest texture that every device supports.
constexpr int MaxTextureSide = 4096;

/// How long a decoded picture is kept after it was last used, about the length of a tween, and how much is kept.
constexpr uint64_t KeptFrames = 60;
constexpr size_t KeptBytes = 8 << 20;

/// The sprites that keep a decoded picture, oldest first. Main thread only. Never destroyed, as a sprite may outlive
/// the other statics.
std::vector<const Sprite*>& Keepers()
{
    static auto* const keepers = new std::vector<const Sprite*>;
    return *keepers;
}

Bitmap HalvedTimes(Bitmap pixels, int times)
{
    for (int i = 0; i < times; ++i)
        pixels = pixels.Halved();
    return pixels;
}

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

Sprite::~Sprite()
{
    ForgetWhole();
}

Bitmap Sprite::Unpack() const
{
    ImageDecoder* decoder = GetImageDecoder();
    Bitmap pixels = decoder ? decoder->Decode(_bytes) : Bitmap();
    if (pixels.IsEmpty())
        Log::ErrorOnce("The picture \"" + Name + "\" cannot be decoded");
    return pixels;
}

void Sprite::Keep(Bitmap pixels) const
{
    // The oldest go first, so that what is kept stays small; the newest stays whatever its size.
    const auto bytes = [](const Bitmap& kept) { return sizeof(Pixel) * kept.Width() * kept.Height(); };
    std::vector<const Sprite*>& keepers = Keepers();
    size_t kept = bytes(pixels);
    for (const Sprite* sprite : keepers)
        kept += bytes(*sprite->_whole);
    while (kept > KeptBytes && !keepers.empty())
    {
        kept -= bytes(*keepers.front()->_whole);
        keepers.front()->ForgetWhole();
    }
    _whole = std::move(pixels);
    keepers.push_back(this);
}

void Sprite::ForgetWhole() const
{
    if (_whole.has_value())
        std::erase(Keepers(), this);
    _whole.reset();
}

void Sprite::ForgetIdlePixels()
{
    const uint64_t now = Time::FrameCount();
    for (const Sprite* sprite : std::vector(Keepers()))
        if (now - sprite->_wholeUsed > KeptFrames)
            sprite->ForgetWhole();
}

Bitmap Sprite::Decode(int halvings) const
{
    _wholeUsed = Time::FrameCount();
    // Unpacked a second time, a picture is likely changing size, as in a tween, and will want more sizes soon.
    if (!_whole && std::exchange(_isUnpacked, true))
        Keep(Unpack());
    if (!_whole)
        return HalvedTimes(Unpack(), halvings);
    return halvings == 0 ? *_whole : HalvedTimes(_whole->Halved(), halvings - 1);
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
