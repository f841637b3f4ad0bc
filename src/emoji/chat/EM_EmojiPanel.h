#pragma once

#include "frame/ui/UIView.h"

namespace EM_Emoji
{

class EM_ChatPanel;

/// The picker: one tab of animated emoji and one of static stickers.
class EM_EmojiPanel : public QZFrame::UIView
{
public:
    /// Must come before the picker starts.
    void SetInfo(EM_ChatPanel& eM_ChatPanel);

    void InitGifScroView();
    void InitStaticScroView();
    void OnGifToggleChange(bool isOn);
    /// Fills the static list when it first shows.
    void OnStaticToggleChange(bool isOn);

protected:
    void OnStart() override;

private:
    Engine::Ref<EM_ChatPanel> mChatPanel;
    /// Each list, its content, and the template of its cells.
    Engine::Ref<Engine::Object> mGifScroView, mConnect, mGifEmojiItem;
    Engine::Ref<Engine::Object> mStaticScroView, mStaticEmojiConnect, mStaticEmojiItem;
};

} // namespace EM_Emoji
