#pragma once

namespace EM_Emoji
{

enum class EmojiType
{
    /// "{sprite name}"
    MobileEmoji = 1,
    /// "{keyGIF}"
    GIFEmoji,
    /// "{keyStatic}"
    StaticEmoji,
    /// No token has this kind.
    hyperlink
};

/// The template of the kind's views; "" when it has none.
constexpr const char* PrefabPathOf(EmojiType type)
{
    switch (type)
    {
    case EmojiType::MobileEmoji: return "Emoji/Prefabs/MobileEmoji";
    case EmojiType::GIFEmoji: return "Emoji/Prefabs/GifEmoji";
    case EmojiType::StaticEmoji: return "Emoji/Prefabs/StaticEmoji";
    default: return "";
    }
}

} // namespace EM_Emoji
