/*
 * Turns a token such as "{GIFsmile}" into a kind, a bare name, a picture size and the placeholder
 * that reserves its room in the text. The kind decides the scale and where the sprite comes from.
 */
#include "emoji/EM_EmojiData.h"

#include "emoji/EM_EmojiManager.h"
#include "engine/text/Text.h"

#include <fmt/core.h>

namespace EM_Emoji
{
namespace
{

/// Design pixels.
constexpr float BaselineDrop = 3;

/// Answers whether there was any.
bool EraseAll(std::string& text, std::string_view piece)
{
    const size_t before = text.size();
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at))
        text.erase(at, piece.size());
    return text.size() < before;
}

} // namespace

EM_EmojiData::EM_EmojiData(std::string param, float size, Engine::Text& emojiText)
    : mCurEmojiText(emojiText), mEmojiName(std::move(param)), Size(size)
{
    // The marker is cut out of the name as it is found: "{GIFsmile}" becomes an animated emoji
    // called "smile". "GIF" is tried first, and a name with neither marker stays a mobile emoji.
    if (EraseAll(mEmojiName, "GIF"))
        Type = EmojiType::GIFEmoji;
    else if (EraseAll(mEmojiName, "Static"))
        Type = EmojiType::StaticEmoji;
    std::erase_if(mEmojiName, [](char letter) { return letter == '{' || letter == '}'; });

    // Scale() reads Type, so this must follow the tests above. At font size 20 an animated emoji
    // is 24 wide and high.
    Width = Height = size * Scale();
    PlaceholderText = fmt::format("<quad Size={0} Width={1}>", size, Scale());
    Length = PlaceholderText.size();
}

float EM_EmojiData::Scale() const
{
    if (Type == EmojiType::GIFEmoji)
        return GIF_SCALE;
    return Type == EmojiType::StaticEmoji ? STATICEMOJI_SCALE : MOBILE_SCALE;
}

std::shared_ptr<Engine::Sprite> EM_EmojiData::GetEmojiSprite() const
{
    switch (Type)
    {
    case EmojiType::MobileEmoji: return EM_EmojiManager::Instance().IsExitsEmojiByUnicode(mEmojiName);
    case EmojiType::StaticEmoji: return EM_EmojiManager::Instance().GetStaticEmojiByName(mEmojiName);
    default: return nullptr;
    }
}

void EM_EmojiData::SetStartPosition(Engine::Vec2 position)
{
    // Half of what the picture exceeds the font size by goes below the line: with size 20 and
    // height 24 it drops by 3 + 2 = 5.
    StartPosition = {position.x, position.y - (BaselineDrop + (Height - Size) * 0.5f)};
}

} // namespace EM_Emoji
