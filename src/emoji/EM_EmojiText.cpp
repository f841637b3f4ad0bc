#include "emoji/EM_EmojiText.h"

#include "emoji/EM_EmojiManager.h"
#include "emoji/view/EM_BaseItem.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/text/Arabic.h"
#include "engine/text/Utf.h"

#include <algorithm>
#include <utility>

namespace EM_Emoji
{
namespace
{

constexpr char32_t rexStart = U'{';
constexpr char32_t rexEnd = U'}';
constexpr char32_t emSpace = U'\u2000';

/// `span` has its braces.
bool IsToken(const std::string& span)
{
    return span.find("GIF") != std::string::npos || span.find("Static") != std::string::npos ||
           EM_EmojiManager::Instance().IsExitsEmojiByUnicode(span.substr(1, span.size() - 2));
}

} // namespace

void EM_EmojiText::SetText(std::string text)
{
    _lastText = std::move(text);
    _lastSize = FontSize();

    std::string parsed;
    try
    {
        parsed = ParseText(_lastText);
    }
    catch (const std::exception& failure)
    {
        Engine::Log::Info(std::string("EM_EmojiText.init:") + failure.what());
        mEmojiDataDict.clear();
    }

    std::vector<Engine::TextPlaceholder> placeholders;
    placeholders.reserve(mEmojiDataDict.size());
    for (const auto& [index, data] : mEmojiDataDict)
        placeholders.push_back({index, data.Length, {data.Scale(), 1}});
    SetTextWithPlaceholders(std::move(parsed), std::move(placeholders));

    // Other tokens can make the very same placeholders, which the label takes for no change.
    if (mEmojiDataDict.empty())
        ClearEmoji();
    else
        RequestLayout();
}

std::string EM_EmojiText::ParseText(std::string_view sourceString)
{
    mEmojiDataDict.clear();
    // Arabic stays in the order in which it was typed: the layout joins and orders it, placeholders included.
    std::u32string text = Engine::ToUtf32(sourceString);
    std::erase_if(text, Engine::IsVowelMark);
    std::ranges::replace(text, U' ', emSpace);

    std::string output;
    size_t written = 0;
    std::u32string_view pending = text;
    for (size_t close = pending.find(rexEnd); close != std::u32string::npos; close = pending.find(rexEnd))
    {
        const size_t open = pending.rfind(rexStart, close);
        const std::string span =
            open == std::u32string::npos ? "" : Engine::ToUtf8(pending.substr(open, close + 1 - open));
        const bool isToken = !span.empty() && IsToken(span);

        const std::u32string_view plain = pending.substr(0, isToken ? open : close + 1);
        output += Engine::ToUtf8(plain);
        written += plain.size();
        if (isToken)
        {
            EM_EmojiData& data = mEmojiDataDict.try_emplace(written, span, FontSize(), *this).first->second;
            data.SetStartIndex(written++);
            output += data.PlaceholderText;
        }
        pending.remove_prefix(close + 1);
    }
    return output + Engine::ToUtf8(pending);
}

void EM_EmojiText::ClearEmoji()
{
    for (const Shown& shown : std::exchange(mShowEmojiList, {}))
        shown.recycle(shown.item);
}

void EM_EmojiText::CreateAllEmoji()
{
    ClearEmoji();
    for (const auto& [index, data] : mEmojiDataDict)
    {
        if (!data.Valid)
            continue;
        if (data.Type == EmojiType::GIFEmoji)
            CreateEmoji<EM_GIFEmojiItem>(data);
        else if (data.Type == EmojiType::StaticEmoji)
            CreateEmoji<EM_StaticEmojiItem>(data);
        else
            CreateEmoji<EM_MobileEmojiItem>(data);
    }
}

template <class Item>
void EM_EmojiText::CreateEmoji(const EM_EmojiData& emojiData)
{
    const std::shared_ptr<Item> item = ClassPooledManager<Item>::Spawn(&emojiData);
    if (auto sprite = emojiData.GetEmojiSprite())
        item->SetSprite(std::move(sprite));
    mShowEmojiList.push_back({item, [](const std::shared_ptr<EM_BaseItem>& shown) {
                                  ClassPooledManager<Item>::Recycle(std::static_pointer_cast<Item>(shown));
                              }});
}

void EM_EmojiText::OnCreate()
{
    Text::OnCreate();
    if (_lastSize < 0)
        SetText(GetText());
}

void EM_EmojiText::OnUpdate()
{
    if (_lastSize != FontSize())
        SetText(_lastText);
}

void EM_EmojiText::OnFixedUpdate()
{
    for (const Shown& shown : mShowEmojiList)
        shown.item->FixedUpdate();
}

void EM_EmojiText::OnLaidOut()
{
    const Engine::Vec2 corner = GetObject().LocalRect().min;
    for (auto& [index, data] : mEmojiDataDict)
    {
        const std::optional<Engine::Rect> box = CharacterBox(index);
        data.SetValid(box.has_value());
        if (!box)
            continue;
        // The box is narrower than the font size asks when the label has shrunk to fit.
        data.Width = data.Height = box->Size().x;
        data.Size = data.Width / data.Scale();
        data.SetStartPosition(box->min - corner);
    }
    CreateAllEmoji();
}

} // namespace EM_Emoji
