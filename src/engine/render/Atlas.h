#pragma once

#include "engine/render/GraphicsDevice.h"
#include "engine/render/ShelfPacker.h"

#include <future>
#include <memory>
#include <vector>

namespace Engine
{

/// One texture of the atlas. It lives as long as one of its regions does, and keeps no copy of uploaded pixels.
class AtlasPage
{
public:
    AtlasPage(int width, int height);

    /// The texture, with everything written so far; null when the device refuses it.
    Texture* Upload(GraphicsDevice& device);

private:
    friend class Atlas;
    friend class AtlasRegion;

    struct PendingWrite
    {
        int x;
        int y;
        Bitmap pixels;
        /// Instead of `pixels`, for a picture still being painted; the upload waits for it.
        std::shared_future<Bitmap> later;
    };

    void Forget(const PixelRect& area);

    int _width;
    int _height;
    ShelfPacker _packer;
    std::vector<PendingWrite> _pending;
    std::unique_ptr<Texture> _texture;
    bool _changesOften = false;
    bool _shared = false; ///< Open to more pictures; otherwise it holds one of its own size.
    bool _lost = false;
};

/// A picture's place in the atlas, given back on destruction.
class AtlasRegion
{
public:
    AtlasRegion() = default;
    AtlasRegion(AtlasRegion&&) noexcept = default;
    AtlasRegion& operator=(AtlasRegion&& other) noexcept;
    ~AtlasRegion();

    /// False when it holds nothing, or when the device lost its textures: add the picture again then.
    explicit operator bool() const { return _page && !_page->_lost; }

    int Width() const { return _area.width - 2; }
    int Height() const { return _area.height - 2; }
    const std::shared_ptr<AtlasPage>& Page() const { return _page; }

    /// The texture coordinates of a point of the picture, given as fractions from its bottom left.
    Vec2 Uv(Vec2 fraction) const
    {
        return {_uvOrigin.x + fraction.x * _uvSize.x, _uvOrigin.y + fraction.y * _uvSize.y};
    }

    /// Replaces the picture by another of the same size.
    void Write(const Bitmap& pixels);
    /// The same, for a picture that another thread is painting. It gives the picture already padded by one pixel
    /// all round (Bitmap::Padded), and is waited for when the page is next uploaded.
    void Write(std::shared_future<Bitmap> padded);

private:
    friend class Atlas;

    AtlasRegion(std::shared_ptr<AtlasPage> page, const PixelRect& area);

    std::shared_ptr<AtlasPage> _page;
    PixelRect _area; ///< Includes one pixel of padding all round.
    Vec2 _uvOrigin{0};
    Vec2 _uvSize{0};
};

/// Packs sprites and glyphs into a few shared textures, so that they are drawn together. Use<Atlas>() is the run's.
class Atlas
{
public:
    /// Pixels are taken as they are: clear ones should already have their neighbours' colour.
    AtlasRegion Add(const Bitmap& pixels);

    /// For a picture that is rewritten from frame to frame. Those share small textures, which are cheap to change.
    AtlasRegion AddChanging(const Bitmap& pixels);

    /// Empties every region, after the device has lost its textures or been replaced.
    void DropTextures();

    size_t TextureBytes() const;

private:
    AtlasRegion Place(const Bitmap& pixels, int pageSize, bool changesOften);
    bool HasSharedPage(bool changesOften) const;

    std::vector<std::weak_ptr<AtlasPage>> _pages;
};

} // namespace Engine
