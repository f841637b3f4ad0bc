#pragma once

#include "emoji/EmojiType.h"
#include "frame/ui/UIView.h"

#include <memory>

namespace Engine
{
class Image;
class Sprite;
} // namespace Engine

namespace EM_Emoji
{

class EM_ChatPanel;
struct EM_GifEmojiData;

/// A cell of the picker: an image that is also a button.
class PickerCell : public QZFrame::UIView
{
public:
    /// Adds the cell's token to the chat's input, and hides the picker.
    void ButtonClick();

protected:
    explicit PickerCell(EmojiType type) : _type(type) {}
    void OnCreate() override;

    Engine::Ref<EM_ChatPanel> mChatPanel;
    Engine::Ref<Engine::Image> mEmojiIcon;
    std::string mEmojiKey;

private:
    const EmojiType _type;
};

/// The cell of an animated emoji, which shows its first frame.
class EM_EmojiPanelItem : public PickerCell
{
public:
    EM_EmojiPanelItem() : PickerCell(EmojiType::GIFEmoji) {}

    void SetEmojiData(const EM_GifEmojiData& eM_GifEmoji, EM_ChatPanel& eM_ChatPanel);
    /// Changes only the icon.
    void SetStaticEmojiData(std::shared_ptr<Engine::Sprite> sprite, EM_ChatPanel& eM_ChatPanel);
};

class EM_StaticEmojiPanelItem : public PickerCell
{
public:
    EM_StaticEmojiPanelItem() : PickerCell(EmojiType::StaticEmoji) {}

    void SetStaticEmojiData(std::shared_ptr<Engine::Sprite> sprite, EM_ChatPanel& eM_ChatPanel);
};

} // namespace EM_Emoji
