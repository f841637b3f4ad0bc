/*
 * Packs pictures into shared texture pages and hands out regions that own their place. Atlas holds
 * its pages weakly, so a page lives as long as some region does. Writing to a region just queues
 * pixels on its page; Upload creates the texture when first needed and carries out the queue. A
 * region gives its area back to the packer when it is destroyed.
 */
#include "engine/render/Atlas.h"

#include <algorithm>

namespace Engine
{
namespace
{

constexpr int SharedPageSize = 2048;
constexpr int ChangingPageSize = 512;

} // namespace

AtlasPage::AtlasPage(int width, int height) : _width(width), _height(height), _packer(width, height) {}

Texture* AtlasPage::Upload(GraphicsDevice& device)
{
    if (!_texture)
        _texture = device.CreateTexture(_width, _height);
    // The queue is kept when there is no texture, so a later call can still write it.
    if (!_texture)
        return nullptr;
    // A picture that is still on its way is waited for here, in get.
    for (const PendingWrite& write : _pending)
        _texture->Write(write.x, write.y, write.later.valid() ? write.later.get() : write.pixels);
    _pending.clear();
    return _texture.get();
}

// The corner is enough to tell a region's writes, since each covers its area from there.
// Forgetting before a new write leaves at most one per region in the queue.
void AtlasPage::Forget(const PixelRect& area)
{
    std::erase_if(_pending, [&](const PendingWrite& write) { return write.x == area.x && write.y == area.y; });
}

AtlasRegion::AtlasRegion(std::shared_ptr<AtlasPage> page, const PixelRect& area) : _page(std::move(page)), _area(area)
{
    const auto width = static_cast<float>(_page->_width);
    const auto height = static_cast<float>(_page->_height);
    // The 1 skips the border. The origin is the picture's lower edge and the height is negative,
    // so v runs upwards: at area (0, 0) with Height() 10 on a 512 page, v goes from 11/512 to
    // 1/512.
    _uvOrigin = {static_cast<float>(area.x + 1) / width, static_cast<float>(area.y + 1 + Height()) / height};
    _uvSize = {static_cast<float>(Width()) / width, static_cast<float>(-Height()) / height};
}

AtlasRegion& AtlasRegion::operator=(AtlasRegion&& other) noexcept
{
    // Takes over the old area, and its destructor releases that on return.
    const AtlasRegion released(std::move(*this));
    _page = std::move(other._page);
    _area = other._area;
    _uvOrigin = other._uvOrigin;
    _uvSize = other._uvSize;
    return *this;
}

AtlasRegion::~AtlasRegion()
{
    if (!_page)
        return;
    // Before the release, or a stale write could land on the next picture placed here.
    _page->Forget(_area);
    _page->_packer.Release(_area);
}

void AtlasRegion::Write(const Bitmap& pixels)
{
    _page->Forget(_area);
    _page->_pending.push_back({_area.x, _area.y, pixels.Padded(), {}});
}

void AtlasRegion::Write(std::shared_future<Bitmap> padded)
{
    _page->Forget(_area);
    // Unlike the other Write, this adds no border: the future must deliver the bitmap with it.
    _page->_pending.push_back({_area.x, _area.y, {}, std::move(padded)});
}

AtlasRegion Atlas::Add(const Bitmap& pixels)
{
    return Place(pixels, SharedPageSize, false);
}

AtlasRegion Atlas::AddChanging(const Bitmap& pixels)
{
    return Place(pixels, ChangingPageSize, true);
}

AtlasRegion Atlas::Place(const Bitmap& pixels, int pageSize, bool changesOften)
{
    if (pixels.IsEmpty())
        return {};
    // One pixel of border on each side.
    const int width = pixels.Width() + 2;
    const int height = pixels.Height() + 2;
    const auto placeOn = [&](const std::shared_ptr<AtlasPage>& page) {
        const std::optional<PixelRect> area = page->_packer.Take(width, height);
        // An empty region tells the caller to try another page.
        if (!area)
            return AtlasRegion();
        AtlasRegion region(page, *area);
        region.Write(pixels);
        return region;
    };

    // The search below uses lock() without a null test, so expired pages must go first.
    std::erase_if(_pages, [](const auto& page) { return page.expired(); });

    // A backdrop or a board would crowd out a hundred icons, so it gets a texture of its own.
    const bool isLarge = width > pageSize || height > pageSize / 4 || width * height > pageSize * pageSize / 16;
    // Narrow strips share even when they count as large by height: on a 2048 page, one of 100 by
    // 900 exceeds 512 but is within 128 by 1024.
    const bool isStrip = width <= pageSize / 16 && height <= pageSize / 2;
    const bool isShared = !isLarge || isStrip;
    if (isShared)
        for (const auto& known : _pages)
            if (const auto page = known.lock(); page->_shared && page->_changesOften == changesOften)
                if (AtlasRegion region = placeOn(page))
                    return region;

    // Tall shelves are the first to run out on a page that has room left, and a fresh shared page opened for one tall
    // picture would stand mostly empty: such a picture gets a texture of its own instead. What spills over from the
    // first shared page is a screen's few extra pictures, which a page of a quarter the area holds.
    const bool hasShared = HasSharedPage(changesOften);
    // On 2048 pages, a picture over 256 high that finds no room gets its own texture if a shared
    // page exists; otherwise it opens the first one.
    const bool opensPage = isShared && !(height > pageSize / 8 && hasShared);
    const int side = hasShared ? pageSize / 2 : pageSize;
    // The later page has sides of 1024, but a picture may be wider: 1500 by 100 gets a page of
    // 1500 by 1024.
    const auto page = opensPage ? std::make_shared<AtlasPage>(std::max(side, width), std::max(side, height))
                                : std::make_shared<AtlasPage>(width, height);
    page->_changesOften = changesOften;
    page->_shared = opensPage;
    _pages.push_back(page);
    // The new page holds at least the picture's size, and the returned region is what keeps it
    // alive.
    return placeOn(page);
}

bool Atlas::HasSharedPage(bool changesOften) const
{
    return std::ranges::any_of(_pages, [&](const auto& known) {
        const auto page = known.lock();
        return page && page->_changesOften == changesOften && page->_shared;
    });
}

void Atlas::DropTextures()
{
    for (const auto& known : _pages)
    {
        if (const auto page = known.lock())
        {
            // Regions may still hold this page, so it is marked, and leaving the list keeps new
            // pictures off it.
            page->_lost = true;
            page->_texture.reset();
            page->_pending.clear();
        }
    }
    _pages.clear();
}

size_t Atlas::TextureBytes() const
{
    size_t bytes = 0;
    for (const auto& known : _pages)
        if (const auto page = known.lock())
            bytes += sizeof(Pixel) * page->_width * page->_height;
    return bytes;
}

} // namespace Engine
