/*
 * Connects the chat's input field, message list and emoji picker. Sending puts the field's text on
 * a new bubble in the list and empties the field; the picker is handed this panel, through which
 * an emoji can be added to the input. The bubble's template is loaded with the panel but the
 * picker's only at the first opening, so a missing one throws at different times.
 */
#include "emoji/chat/EM_ChatPanel.h"

#include "emoji/chat/EM_ChatItem.h"
#include "emoji/chat/EM_EmojiInputFiled.h"
#include "emoji/chat/EM_EmojiPanel.h"
#include "engine/content/Content.h"
#include "engine/content/Template.h"
#include "engine/ui/ScrollArea.h"

#include <stdexcept>

namespace EM_Emoji
{
namespace
{

std::shared_ptr<Engine::Template> LoadTemplate(const std::string& path)
{
    auto prefab = Engine::Use<Engine::Content>().Load<Engine::Template>(path);
    if (!prefab)
        throw std::runtime_error("The template " + path + " is missing");
    return prefab;
}

} // namespace

void EM_ChatPanel::OnCreate()
{
    mEmojiInputField = At("DownHorizontal/MsgInputField").Add<EM_EmojiInputFiled>();
    mConent = At("ChatView/Viewport/Content");
    mChatItemPfb = LoadTemplate("Prefabs/UI/Chatitem");
    OnClick("DownHorizontal/SendButton", &EM_ChatPanel::SendClick);
    OnClick("DownHorizontal/EmojiButton", &EM_ChatPanel::EmojiButtonClick);
}

void EM_ChatPanel::SendClick()
{
    if (mEmojiInputField->GetText().empty())
        return;

    mChatItemPfb->Instantiate(mConent.Get()).Add<EM_ChatItem>().SetText(mEmojiInputField->GetText());
    // Comes after the bubble has taken the text, which this call erases from the field.
    mEmojiInputField->ClearText();
    if (auto* list = mConent->GetAbove<Engine::ScrollArea>())
        list->SetNormalizedPosition(Engine::ScrollArea::MotionType::Vertical, 0);
}

void EM_ChatPanel::EmojiButtonClick()
{
    if (mEmojiPanel)
    {
        mEmojiPanel->GetObject().SetActive(!mEmojiPanel->GetObject().IsActive());
        return;
    }
    // Made under the panel's parent, so the picker is a sibling of the panel and not its child.
    mEmojiPanel = LoadTemplate("Prefabs/UI/EmojiPanel")->Instantiate(GetObject().Parent()).Add<EM_EmojiPanel>();
    mEmojiPanel->SetInfo(*this);
}

void EM_ChatPanel::AddEmojiToInput(const std::string& emojiKey, EmojiType emojiType)
{
    mEmojiInputField->AddEmoji(emojiKey, emojiType);
}

void EM_ChatPanel::HideEmojiPanel() const
{
    // Before the first opening there is nothing to hide.
    if (mEmojiPanel)
        mEmojiPanel->GetObject().SetActive(false);
}

} // namespace EM_Emoji
