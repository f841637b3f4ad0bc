#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine
{
class Sprite;
}

namespace EM_Emoji
{

/// An animated emoji.
struct EM_GifEmojiData
{
    std::string emojikey;
    /// The sprite names of its frames.
    std::vector<std::string> emojiLsit;

    /// Null past the last frame.
    std::shared_ptr<Engine::Sprite> Frame(size_t index) const;
};

/// The emoji art. It holds sprite names, so that a picture is read only when it is first shown.
struct EM_GIFEmojiAssetData
{
    /// Nothing when the asset is missing; throws when it is malformed.
    static std::optional<EM_GIFEmojiAssetData> Load();

    /// The sprite of a static sticker or of a frame; null when it is missing.
    static std::shared_ptr<Engine::Sprite> LoadSticker(const std::string& name);
    /// The sprite of an entry of `MobileEmojiList`; null when its page is missing or damaged.
    std::shared_ptr<Engine::Sprite> LoadMobileEmoji(size_t index) const;

    std::vector<std::string> MobileEmojiList;
    std::vector<std::string> StaticEmojiList;
    std::vector<EM_GifEmojiData> GifEmojiDataList;
    /// How many system emoji share a file.
    size_t PageSize = 1;
};

} // namespace EM_Emoji
