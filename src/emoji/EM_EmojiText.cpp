/*
 * Parses a label's text into characters and placeholders, then puts pooled pictures on the
 * placeholders. Setting a text fills a map of records keyed by character index and passes the
 * placeholders to the layout; `OnLaidOut` then measures each record's box and spawns a picture for
 * the valid ones. The records last until the next parse, while the pictures are rebuilt after each
 * layout. A changed font size starts the whole path again from the raw text, since the records are
 * made for one size.
 */
#include "emoji/EM_EmojiText.h"

#include "emoji/Attempt.h"
#include "emoji/EM_EmojiManager.h"
#include "emoji/view/EM_BaseItem.h"
#include "engine/scene/Object.h"
#include "engine/text/Arabic.h"
#include "engine/text/Utf.h"

#include <glm/common.hpp>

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
    // The sticker kinds are told by their marker alone, without a check that the key exists. For
    // the rest the lookup also loads the sprite, so a name whose picture cannot be loaded stays
    // plain text.
    return span.find("GIF") != std::string::npos || span.find("Static") != std::string::npos ||
           EM_EmojiManager::Instance().IsExitsEmojiByUnicode(span.substr(1, span.size() - 2));
}

/// Plain characters, and the token that follows them, if any.
struct Piece
{
    std::u32string plain;
    std::string token;
};

// Cuts the text behind each token. The last piece never has a token, and an empty text still gives
// one empty piece.
std::vector<Piece> Split(std::string_view source)
{
    // Arabic stays in the order in which it was typed: the layout joins and orders it, placeholders included.
    std::u32string text = Engine::ToUtf32(source);
    std::erase_if(text, Engine::IsVowelMark);
    std::ranges::replace(text, U' ', emSpace);

    std::vector<Piece> pieces(1);
    for (const char32_t character : text)
    {
        Piece& piece = pieces.back();
        piece.plain += character;
        if (character != rexEnd)
            continue;
        // Only a "{" that no earlier "}" has closed.
        const size_t open = piece.plain.find_last_of(std::u32string{rexStart, rexEnd}, piece.plain.size() - 2);
        // For a lone "}" the size minus 2 wraps round to the largest index; the search then finds
        // that same "}" and this test skips it. In "{{x}" the second "{" opens the span and the
        // first stays plain.
        if (open == std::u32string::npos || piece.plain[open] != rexStart)
            continue;
        if (std::string span = Engine::ToUtf8(piece.plain.substr(open)); IsToken(span))
        {
            piece.token = std::move(span);
            piece.plain.resize(open);
            pieces.emplace_back();
        }
    }
    return pieces;
}

} // namespace

size_t EM_EmojiText::CountCharacters(std::string_view text)
{
    size_t count = 0;
    for (const Piece& piece : Split(text))
        count += piece.plain.size() + (piece.token.empty() ? 0 : 1);
    return count;
}

void EM_EmojiText::SetText(std::string text)
{
    _lastText = std::move(text);
    // Recorded before the parse, so that a text that fails is not parsed again at each update.
    _lastSize = FontSize();

    // Stays empty when the parse fails; the records are then dropped too, so that no placeholder
    // points into text that is not there.
    std::string parsed;
    if (!Attempt("EM_EmojiText.init:", [&] { parsed = ParseText(_lastText); }))
        mEmojiDataDict.clear();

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
    std::string output;
    size_t written = 0;
    for (const Piece& piece : Split(sourceString))
    {
        output += Engine::ToUtf8(piece.plain);
        written += piece.plain.size();
        if (piece.token.empty())
            continue;
        // The key counts UTF-32 characters, not bytes, and a placeholder as one: if both tokens
        // are known, "Hi {a}{b}" puts records at 3 and 4, and further text starts at 5.
        EM_EmojiData& data = mEmojiDataDict.try_emplace(written, piece.token, FontSize(), *this).first->second;
        data.SetStartIndex(written++);
        output += data.PlaceholderText;
    }
    return output;
}

void EM_EmojiText::ClearEmoji()
{
    // The list is emptied before the first picture goes back, so that none can be given back
    // twice.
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
            CreateGifEmoji(data);
        else if (data.Type == EmojiType::StaticEmoji)
            CreateStaticEmoji(data);
        else
            CreateMobileEmoji(data);
    }
}

template <class Item>
void EM_EmojiText::CreateEmoji(const EM_EmojiData& emojiData)
{
    const std::shared_ptr<Item> item = ClassPooledManager<Item>::Spawn(&emojiData);
    if (auto sprite = emojiData.GetEmojiSprite())
        item->SetSprite(std::move(sprite));
    // The lambda captures nothing and so fits a plain function pointer. It knows `Item` from the
    // template, which is what makes the static cast back valid.
    mShowEmojiList.push_back({item, [](const std::shared_ptr<EM_BaseItem>& shown) {
                                  ClassPooledManager<Item>::Recycle(std::static_pointer_cast<Item>(shown));
                              }});
}

void EM_EmojiText::CreateMobileEmoji(const EM_EmojiData& emojiData)
{
    CreateEmoji<EM_MobileEmojiItem>(emojiData);
}

void EM_EmojiText::CreateGifEmoji(const EM_EmojiData& emojiData)
{
    CreateEmoji<EM_GIFEmojiItem>(emojiData);
}

void EM_EmojiText::CreateStaticEmoji(const EM_EmojiData& emojiData)
{
    CreateEmoji<EM_StaticEmojiItem>(emojiData);
}

// Grows one rectangle along a line and closes it when a character's middle lies below the bottom
// of the one before. After a character from y 20 to 40, one from 0 to 18 has its middle at 9 and
// starts a new rectangle, while one from 16 to 30, with its middle at 23, joins the old one.
// Characters without a box are passed over.
void EM_EmojiText::CalculateHyperlinkBound(EM_EmojiData& hyperlinkTagData) const
{
    hyperlinkTagData.ClearBound();
    std::optional<Engine::Rect> buttonBound;
    float lastCharMinY = 0;
    for (size_t index = hyperlinkTagData.GetStartIndex(); index < hyperlinkTagData.GetEndIndex(); ++index)
    {
        const std::optional<Engine::Rect> box = GetCharBound(index);
        if (!box)
            continue;
        if (buttonBound && box->Center().y < lastCharMinY)
            hyperlinkTagData.AddBound(*std::exchange(buttonBound, std::nullopt));
        const Engine::Rect line = buttonBound.value_or(*box);
        buttonBound = {glm::min(line.min, box->min), glm::max(line.max, box->max)};
        lastCharMinY = box->min.y;
    }
    if (buttonBound)
        hyperlinkTagData.AddBound(*buttonBound);
}

std::optional<Engine::Rect> EM_EmojiText::GetCharBound(size_t index) const
{
    const std::optional<Engine::Rect> box = CharacterBox(index);
    if (!box || box->Size().x <= 0)
        return std::nullopt;
    const Engine::Vec2 corner = GetObject().LocalRect().min;
    return Engine::Rect{box->min - corner, box->max - corner};
}

void EM_EmojiText::OnCreate()
{
    Text::OnCreate();
    // A negative size means that no text has been set yet, so the label's own is parsed now. After
    // a `SetText`, `GetText` holds placeholders, and parsing those would lose the tokens.
    if (_lastSize < 0)
        SetText(GetText());
}

void EM_EmojiText::OnUpdate()
{
    if (_lastSize != FontSize())
        Attempt("EM_EmojiText.Update:", [this] { SetText(_lastText); });
}

void EM_EmojiText::OnFixedUpdate()
{
    Attempt("EM_EmojiText.FixedUpdate:", [this] {
        for (const Shown& shown : mShowEmojiList)
            shown.item->FixedUpdate();
    });
}

void EM_EmojiText::OnLaidOut()
{
    // The records come first, because `CreateAllEmoji` skips those that are not marked valid and
    // the pictures take their place from them.
    Attempt("EM_EmojiText.FixedUpdate:", [this] { PlaceRecords(); });
    Attempt("EM_EmojiText.Update:", [this] { CreateAllEmoji(); });
}

void EM_EmojiText::OnDestroy()
{
    Attempt("EM_EmojiText.OnDestroy:", [this] { ClearEmoji(); });
}

void EM_EmojiText::PlaceRecords()
{
    for (auto& [index, data] : mEmojiDataDict)
    {
        const std::optional<Engine::Rect> box = GetCharBound(index);
        data.SetValid(box.has_value());
        if (!box)
            continue;
        // The box is narrower than the font size asks when the label has shrunk to fit.
        data.Width = data.Height = box->Size().x;
        // Undoes the scale that `SetText` gave the placeholder: with a scale of 1.25, a box 30
        // wide gives the size 24.
        data.Size = data.Width / data.Scale();
        data.SetStartPosition(box->min);
    }
}

} // namespace EM_Emoji
