#include "emoji/chat/EM_ChatItem.h"

#include "emoji/EM_EmojiText.h"
#include "engine/scene/Object.h"

#include <algorithm>

namespace EM_Emoji
{
namespace
{

// Design pixels.
constexpr Engine::Vec2 BubblePadding{50, 20};
constexpr float WidestBubble = 757;

} // namespace

void EM_ChatItem::OnCreate()
{
    mEmojiText = GetObject().At<EM_EmojiText>("Bg/ConentText");
    mBgRect = GetObject().At("Bg");
}

void EM_ChatItem::SetText(std::string text)
{
    mEmojiText->SetText(std::move(text));
    // The label's size fitter has its say as the height is read.
    const Engine::Vec2 size =
        Engine::Vec2(mEmojiText->PreferredSize().x, mEmojiText->GetObject().Size().y) + BubblePadding;
    mBgRect->SetSize({std::min(size.x, WidestBubble), size.y});
}

} // namespace EM_Emoji
