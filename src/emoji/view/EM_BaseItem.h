#pragma once

#include "emoji/EmojiType.h"
#include "engine/core/Ref.h"
#include "frame/instance/ClassPooledManager.h"

#include <string>

namespace Engine
{
class Image;
class Object;
class Sprite;
} // namespace Engine

namespace EM_Emoji
{

class EM_EmojiData;
struct EM_GifEmojiData;

/// Shows one emoji of a text, with a view from the view pool. Without a view (its template is missing) it shows
/// nothing.
class EM_BaseItem : public ClassPooledObject
{
public:
    /// `param` is a `const EM_EmojiData*`.
    void New(const std::any& param) override;
    void Recycle() override;

    /// Takes a view, still without a picture, and puts it over the token's box.
    virtual void InitObject(Engine::Object& parent, const EM_EmojiData& emojiData);
    virtual void SetEmojiData(const std::string& /*emojiKey*/) {}
    virtual void FixedUpdate() {}

    void SetSprite(std::shared_ptr<Engine::Sprite> sprite) const;

    bool Used = false;
    EmojiType mEmojiType = EmojiType::MobileEmoji;
    Engine::Ref<Engine::Object> gameObject;
    Engine::Ref<Engine::Image> Image;
};

class EM_MobileEmojiItem : public EM_BaseItem
{
};

class EM_StaticEmojiItem : public EM_BaseItem
{
};

class EM_GIFEmojiItem : public EM_BaseItem
{
public:
    void SetEmojiData(const std::string& emojiKey) override;
    void FixedUpdate() override;

private:
    /// Frames a second.
    static constexpr double mSpeed = 10;

    void ShowFrame();

    const EM_GifEmojiData* mGifEmojiData = nullptr;
    /// In frames. It runs on when the item is reused, so a new layout does not restart the animation.
    double curTime = 0;
    size_t mIndex = 0;
};

} // namespace EM_Emoji
