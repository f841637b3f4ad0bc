/*
 * Puts one emoji of a text on screen: `New` takes a view from the pool, lays it over its place in
 * the text and picks the picture, and `Recycle` gives the view back. The animated kind also steps
 * through its frames on the fixed update.
 */
#include "emoji/view/EM_BaseItem.h"

#include "emoji/EM_EmojiData.h"
#include "emoji/EM_EmojiManager.h"
#include "emoji/view/EM_ObjPooledObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"

#include <fmt/core.h>

namespace EM_Emoji
{

void EM_BaseItem::New(const std::any& param)
{
    const EM_EmojiData& emojiData = *std::any_cast<const EM_EmojiData*>(param);
    Engine::Object& text = emojiData.mCurEmojiText->GetObject();
    // Must be set before `InitObject`, which spawns by this type; `Recycle` later uses it to
    // choose the pool.
    mEmojiType = emojiData.Type;
    try
    {
        InitObject(text, emojiData);
    }
    catch (const std::exception& failure)
    {
        Engine::Log::Error(std::string("InitObject ") + failure.what());
    }
    if (!Engine::Guard([&] { SetEmojiData(emojiData.mEmojiName); }))
        Engine::Log::Error(fmt::format("emojiData = {0} {1}", emojiData.mEmojiName, text.Path()));
    // Set even after a logged failure, so an item without a view still counts as in use.
    Used = true;
}

void EM_BaseItem::Recycle()
{
    Used = false;
    if (gameObject)
        EM_ObjPooledObject::Recycle(*gameObject, mEmojiType);
    gameObject = nullptr;
    Image = nullptr;
}

void EM_BaseItem::InitObject(Engine::Object& parent, const EM_EmojiData& emojiData)
{
    gameObject = EM_ObjPooledObject::Spawn(mEmojiType);
    if (!gameObject)
    {
        Engine::Log::Error("Spawn Emoji gameObject is null");
        return;
    }

    Engine::Object& view = *gameObject;
    view.SetParent(&parent);
    view.SetLocalScale(1);
    view.SetLocalRotation(0);
    view.SetPivot(Engine::Vec2(0));
    view.SetAnchors(Engine::Vec2(0), Engine::Vec2(0));
    view.SetSize({emojiData.Width, emojiData.Height});
    view.SetAnchoredPosition(emojiData.StartPosition);
    Image = view.Require<Engine::Image>();
    // A pooled view may still carry the picture of its last emoji.
    SetSprite(nullptr);
}

void EM_BaseItem::SetSprite(std::shared_ptr<Engine::Sprite> sprite) const
{
    if (Image)
        Image->SetSprite(std::move(sprite));
}

void EM_GIFEmojiItem::SetEmojiData(const std::string& emojiKey)
{
    mGifEmojiData = EM_EmojiManager::Instance().GetGifEmojiDataBykey(emojiKey);
    // An empty frame list would make the remainder in `ShowFrame` and `FixedUpdate` a division by
    // zero.
    if (mGifEmojiData && mGifEmojiData->emojiLsit.empty())
        mGifEmojiData = nullptr;
    // Shown at once because `InitObject` cleared the picture and `FixedUpdate` sets one only when
    // the index changes; an emoji of a single frame would otherwise stay blank.
    if (mGifEmojiData)
        ShowFrame();
}

void EM_GIFEmojiItem::FixedUpdate()
{
    if (!mGifEmojiData)
        return;
    curTime += Engine::Time::FixedStep * mSpeed;
    if (static_cast<size_t>(curTime) % mGifEmojiData->emojiLsit.size() != mIndex)
        ShowFrame();
}

void EM_GIFEmojiItem::ShowFrame()
{
    // With 4 frames, a `curTime` of 7.4 gives 7 % 4, frame 3.
    mIndex = static_cast<size_t>(curTime) % mGifEmojiData->emojiLsit.size();
    SetSprite(mGifEmojiData->Frame(mIndex));
}

} // namespace EM_Emoji
