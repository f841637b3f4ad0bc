/*
 * Builds the picker's two lists by cloning cell templates, and switches between them. On start the
 * animated list is shown and filled, while the static one waits until its toggle is turned on.
 * Each cell is handed the chat panel, which a click later talks to directly.
 */
#include "emoji/chat/EM_EmojiPanel.h"

#include "emoji/EM_EmojiManager.h"
#include "emoji/chat/EM_ChatPanel.h"
#include "emoji/chat/EM_EmojiPanelItem.h"
#include "engine/ui/Toggle.h"

namespace EM_Emoji
{
namespace
{

template <class Cell>
Cell& AddCell(const Engine::Object& cellTemplate, Engine::Object& content)
{
    Engine::Object& cell = cellTemplate.Clone(&content);
    cell.SetActive(true);
    // The setters that callers chain onto the result use the icon found by `PickerCell::OnCreate`,
    // so that must have run when `Add` returns.
    return cell.Add<Cell>();
}

} // namespace

void EM_EmojiPanel::SetInfo(EM_ChatPanel& eM_ChatPanel)
{
    mChatPanel = eM_ChatPanel;
}

void EM_EmojiPanel::OnStart()
{
    mGifEmojiItem = At("GifEmojiItem");
    mStaticEmojiItem = At("StaticEmojiPanelItem");
    mGifScroView = At("GifScroView");
    mStaticScroView = At("StaticScroView");
    mConnect = At("GifScroView/Viewport/Content");
    mStaticEmojiConnect = At("StaticScroView/Viewport/Content");

    // Sets the first tab directly, as the handlers are attached only below.
    OnGifToggleChange(true);
    At<Engine::Toggle>("Buttons/GifToggle").Changed.Add(this, &EM_EmojiPanel::OnGifToggleChange);
    At<Engine::Toggle>("Buttons/StaticToggle").Changed.Add(this, &EM_EmojiPanel::OnStaticToggleChange);
    InitGifScroView();
}

void EM_EmojiPanel::InitGifScroView()
{
    for (const EM_GifEmojiData& emoji : EM_EmojiManager::Instance().GetGifEmojiList())
        AddCell<EM_EmojiPanelItem>(*mGifEmojiItem, *mConnect).SetEmojiData(emoji, *mChatPanel);
}

void EM_EmojiPanel::InitStaticScroView()
{
    const EM_EmojiManager& manager = EM_EmojiManager::Instance();
    // A name without a sprite gets no cell.
    for (const std::string& name : manager.GetStaticEmojiList())
        if (auto sprite = manager.GetStaticEmojiByName(name))
            AddCell<EM_StaticEmojiPanelItem>(*mStaticEmojiItem, *mStaticEmojiConnect)
                .SetStaticEmojiData(std::move(sprite), *mChatPanel);
}

void EM_EmojiPanel::OnGifToggleChange(bool isOn)
{
    // Turning a toggle off changes nothing; the one turned on switches both lists.
    if (!isOn)
        return;
    mGifScroView->SetActive(true);
    mStaticScroView->SetActive(false);
}

void EM_EmojiPanel::OnStaticToggleChange(bool isOn)
{
    if (!isOn)
        return;
    mGifScroView->SetActive(false);
    mStaticScroView->SetActive(true);
    // Empty content means not yet filled, so coming back to this tab adds no second set of cells.
    if (mStaticEmojiConnect->ChildCount() == 0)
        InitStaticScroView();
}

} // namespace EM_Emoji
