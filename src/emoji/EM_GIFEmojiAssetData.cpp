/*
 * Reads the emoji art: a JSON asset with the names, stickers stored one to an asset, and system
 * emoji packed together on pages. `Load` gives the name lists and the page size; `LoadMobileEmoji`
 * later turns a position in the name list into a page and a place on it. The order of
 * `MobileEmojiList` must therefore match the order of the pictures on the pages.
 */
#include "emoji/EM_GIFEmojiAssetData.h"

#include "engine/content/Content.h"
#include "engine/core/Services.h"
#include "engine/render/Sprite.h"

#include <nlohmann/json.hpp>

namespace EM_Emoji
{
namespace
{

/// Takes the next picture off a page, on which each follows its length (32 bits, little-endian). Empty past the end.
std::string_view TakePicture(std::string_view& page)
{
    constexpr size_t lengthSize = 4;
    if (page.size() < lengthSize)
        return {};

    // The first byte is the lowest: 2C 01 00 00 gives 44 + 256 = 300.
    size_t length = 0;
    for (size_t i = 0; i < lengthSize; ++i)
        length |= size_t{static_cast<unsigned char>(page[i])} << (8 * i);
    // A length beyond the end is cut to what remains, so the removal below cannot overrun the
    // page.
    const std::string_view picture = page.substr(lengthSize, length);
    page.remove_prefix(lengthSize + picture.size());
    return picture;
}

} // namespace

std::shared_ptr<Engine::Sprite> EM_GifEmojiData::Frame(size_t index) const
{
    return index < emojiLsit.size() ? EM_GIFEmojiAssetData::LoadSticker(emojiLsit[index]) : nullptr;
}

std::optional<EM_GIFEmojiAssetData> EM_GIFEmojiAssetData::Load()
{
    const auto asset = Engine::Use<Engine::Content>().Load<Engine::TextAsset>("Emoji/EM_EmojiAssetData");
    if (!asset)
        return std::nullopt;

    const auto json = nlohmann::json::parse(asset->Text);
    EM_GIFEmojiAssetData data;
    // At least 1, because `LoadMobileEmoji` divides by it.
    data.PageSize = std::max<size_t>(1, json.value("PageSize", data.PageSize));
    json.at("MobileEmojiList").get_to(data.MobileEmojiList);
    json.at("StaticEmojiList").get_to(data.StaticEmojiList);
    for (const auto& gif : json.at("GifEmojiDataList"))
        data.GifEmojiDataList.push_back({gif.at("emojikey"), gif.at("emojiLsit")});
    return data;
}

std::shared_ptr<Engine::Sprite> EM_GIFEmojiAssetData::LoadSticker(const std::string& name)
{
    return Engine::Use<Engine::Content>().Load<Engine::Sprite>("Emoji/Stickers/" + name);
}

std::shared_ptr<Engine::Sprite> EM_GIFEmojiAssetData::LoadMobileEmoji(size_t index) const
{
    // With 64 to a page, index 130 lies on page 2, behind two others.
    const auto page = Engine::Use<Engine::Content>().Load<Engine::TextAsset>("Emoji/Pages/EM_EmojiPage" +
                                                                             std::to_string(index / PageSize));
    // A view into the page's text, which `page` must keep alive until the picture is copied below.
    // A missing page gives an empty view and so ends in null.
    std::string_view rest = page ? page->Text : std::string_view();
    for (size_t skipped = 0; skipped < index % PageSize; ++skipped)
        TakePicture(rest);
    const std::string_view picture = TakePicture(rest);
    if (picture.empty())
        return nullptr;

    auto sprite = Engine::Sprite::FromFile(page->Name, std::string(picture));
    sprite->Name = MobileEmojiList.at(index);
    return sprite;
}

} // namespace EM_Emoji
