#pragma once

#include "emoji/EmojiType.h"
#include "frame/ui/UIView.h"

#include <memory>

namespace Engine
{
class Template;
}

namespace EM_Emoji
{

class EM_EmojiInputFiled;
class EM_EmojiPanel;

/// A sample chat that keeps its messages to itself: `qzgames --scene EmojiChat`. In templates it is `<ChatPanel>`.
class EM_ChatPanel : public QZFrame::UIView
{
public:
    void SendClick();
    /// Shows the picker, or hides it again.
    void EmojiButtonClick();
    void AddEmojiToInput(const std::string& emojiKey, EmojiType emojiType);
    void HideEmojiPanel() const;

protected:
    void OnCreate() override;

private:
    /// Made when it is first opened.
    Engine::Ref<EM_EmojiPanel> mEmojiPanel;
    Engine::Ref<EM_EmojiInputFiled> mEmojiInputField;
    Engine::Ref<Engine::Object> mConent;
    std::shared_ptr<Engine::Template> mChatItemPfb;
};

} // namespace EM_Emoji
