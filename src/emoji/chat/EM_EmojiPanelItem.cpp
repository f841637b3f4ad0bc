/*
 * Gives a picker cell its icon and the key that a click passes, with the cell's fixed type, to the
 * chat's input. A setter must have stored the chat panel before the first click.
 */
#include "emoji/chat/EM_EmojiPanelItem.h"

#include "emoji/EM_GIFEmojiAssetData.h"
#include "emoji/chat/EM_ChatPanel.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace EM_Emoji
{

void PickerCell::OnCreate()
{
    mEmojiIcon = At<Engine::Image>("");
    OnClick("", &PickerCell::ButtonClick);
}

void PickerCell::ButtonClick()
{
    mChatPanel->AddEmojiToInput(mEmojiKey, _type);
    mChatPanel->HideEmojiPanel();
}

void EM_EmojiPanelItem::SetEmojiData(const EM_GifEmojiData& eM_GifEmoji, EM_ChatPanel& eM_ChatPanel)
{
    mChatPanel = eM_ChatPanel;
    mEmojiKey = eM_GifEmoji.emojikey;
    mEmojiIcon->SetSprite(eM_GifEmoji.Frame(0));
}

void EM_EmojiPanelItem::SetStaticEmojiData(std::shared_ptr<Engine::Sprite> sprite, EM_ChatPanel& /*eM_ChatPanel*/)
{
    mEmojiIcon->SetSprite(std::move(sprite));
}

void EM_StaticEmojiPanelItem::SetStaticEmojiData(std::shared_ptr<Engine::Sprite> sprite, EM_ChatPanel& eM_ChatPanel)
{
    mChatPanel = eM_ChatPanel;
    // A static sticker's key is its sprite's name, read before the next line moves the sprite
    // away.
    mEmojiKey = sprite->Name;
    mEmojiIcon->SetSprite(std::move(sprite));
}

} // namespace EM_Emoji
