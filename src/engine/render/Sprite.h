#pragma once

#include "engine/content/Asset.h"
#include "engine/render/Atlas.h"
#include "engine/render/ImageHeader.h"

#include <optional>

namespace Engine
{

class Attributes;

/// A picture. It keeps its file's bytes, and enters the atlas when first drawn, no finer than the screen shows it.
class Sprite : public Asset
{
public:
    ~Sprite() override;

    /// The most that a picture may hold; a small file can unpack to gigabytes.
    static constexpr int64_t MaxPixels = 4096 * 4096;

    /// A PNG file of the content. Throws, naming the file, when it is not one.
    static std::shared_ptr<Sprite> FromFile(const std::string& file, std::string bytes);
    /// A PNG or JPEG from outside. Null when it is damaged or too large.
    static std::shared_ptr<Sprite> FromDownload(std::string bytes);

    /// Design pixels.
    Vec2 Size() const;
    /// The borders that keep their size when it is drawn sliced, in design pixels.
    Insets Border() const;
    int PixelWidth() const { return _header.width; }

    /// Its pixels, halved so many times. Empty, after one line in the log, when they cannot be decoded.
    Bitmap Decode(int halvings) const;

    /// Its place in the atlas, for drawing with `scale` screen pixels to a design pixel. Empty if it is damaged.
    const AtlasRegion& Region(float scale) const;

    /// Lets go of the decoded pictures that no size has been asked of lately. Once a frame, on the main thread.
    static void ForgetIdlePixels();

private:
    static std::shared_ptr<Sprite> Open(std::string bytes);
    int HalvingsFor(float scale) const;
    /// Its pixels at full size.
    Bitmap Unpack() const;
    void Keep(Bitmap whole) const;
    void ForgetWhole() const;

    std::string _bytes;
    ImageHeader _header;
    /// By the number of halvings.
    mutable std::array<AtlasRegion, 7> _regions;
    mutable bool _damaged = false;
    /// Kept for a few frames after each use: a picture that grows or shrinks in a tween wants several sizes in a row,
    /// and unpacking it is the dear part.
    mutable std::optional<Bitmap> _whole;
    mutable uint64_t _wholeUsed = 0;
    mutable bool _isUnpacked = false;
};

/// The sprite that an attribute names. Null when the attribute is absent, or, after a line in the log, the sprite.
std::shared_ptr<Sprite> ReadSprite(const Attributes& attributes, std::string_view name);

} // namespace Engine
