#pragma once

#include "emoji/EmojiType.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine
{
class Sprite;
class Text;
} // namespace Engine

namespace EM_Emoji
{

/// One token of an emoji text, and where its picture goes.
class EM_EmojiData
{
public:
    /// A picture's side, in multiples of the font size.
    static constexpr float MOBILE_SCALE = 1;
    static constexpr float GIF_SCALE = 1.2f;
    static constexpr float STATICEMOJI_SCALE = 1.2f;

    /// `param` is the token with its braces, and `size` the font size.
    EM_EmojiData(std::string param, float size, Engine::Text& emojiText);

    float Scale() const;
    /// Null for an animated emoji, and for an unknown name.
    std::shared_ptr<Engine::Sprite> GetEmojiSprite() const;
    const char* GetPrefabPath() const { return PrefabPathOf(Type); }

    void SetStartIndex(size_t index) { _startIndex = index; }
    size_t GetStartIndex() const { return _startIndex; }
    size_t GetEndIndex() const { return _startIndex + Length; }
    void SetValid(bool valid) { Valid = valid; }
    /// Whether it takes a box of its own in the text; a hyperlink would collect rectangles instead.
    bool UseQuad() const { return true; }
    /// Takes the lower left corner of its box. The picture hangs a little below the baseline.
    void SetStartPosition(Engine::Vec2 position);

    void AddBound(const Engine::Rect& bound) { _boundList.push_back(bound); }
    void ClearBound() { _boundList.clear(); }
    const std::vector<Engine::Rect>& boundList() const { return _boundList; }

    Engine::Ref<Engine::Text> mCurEmojiText;
    EmojiType Type = EmojiType::MobileEmoji;
    std::string mEmojiName;
    /// What stands for the token in the parsed text, and its length.
    std::string PlaceholderText;
    size_t Length = 0;
    /// The picture's lower left corner, from that of the widget.
    Engine::Vec2 StartPosition{0};
    float Width = 0;
    float Height = 0;
    float Size = 0;
    /// The last layout gave it a box.
    bool Valid = false;

private:
    size_t _startIndex = 0;
    std::vector<Engine::Rect> _boundList;
};

} // namespace EM_Emoji
