/*
 * Shows the content of an engine input field as emoji text, in place of the field's own label,
 * which is switched off. The field keeps the raw text and the caret; each accepted change is
 * parsed for the display, and once more per prefix for a table from raw caret positions to shown
 * characters. `CaretX` turns that table into a horizontal place, both for the field's caret and
 * for `OnLateUpdate`, which scrolls the display to keep the caret in view. A password field gets
 * no display, and `Accept` and `OnLateUpdate` then do nothing.
 */
#include "emoji/chat/EM_EmojiInputFiled.h"

#include "emoji/Attempt.h"
#include "emoji/EM_EmojiHelper.h"
#include "emoji/EM_EmojiText.h"
#include "engine/scene/Object.h"
#include "engine/text/Arabic.h"
#include "engine/text/Utf.h"
#include "engine/ui/InputField.h"

#include <algorithm>

namespace EM_Emoji
{
namespace
{

/// Design pixels that stay free between the caret and the ends of the field.
constexpr float CaretMargin = 4;

/// Every place inside a token counts as the place behind it.
std::vector<size_t> CountShownBefore(std::u32string_view input)
{
    // Counts the prefixes from the longest down and keeps the least count so far. The whole of
    // "a{xGIF}" shows 2 characters; "a{xGIF" alone would show 6 but is held at 2, so the table
    // becomes 0 1 2 2 2 2 2 2. Each prefix is parsed anew, so the work grows at least with the
    // square of the length.
    std::vector<size_t> counts(input.size() + 1);
    size_t least = SIZE_MAX;
    for (size_t length = input.size(); length > 0; --length)
    {
        const std::string parsed = EM_EmojiHelper::ParseEmojiCharSequence(Engine::ToUtf8(input.substr(0, length)));
        counts[length] = least = std::min(least, EM_EmojiText::CountCharacters(parsed));
    }
    return counts;
}

} // namespace

void EM_EmojiInputFiled::OnCreate()
{
    Attempt("EM_EmojiInputFiled.OnCreate:", [this] {
        mInputField = GetObject().Require<Engine::InputField>();
        if (mInputField->IsPassword())
            return;
        mInputField->Changed.Add(this, &EM_EmojiInputFiled::OnInputChange);
        mInputField->EditEnded.Add(this, &EM_EmojiInputFiled::OnInputEnd);
        CreateDisplay();
    });
}

void EM_EmojiInputFiled::CreateDisplay()
{
    const Engine::Ref<Engine::Text> label = mInputField->Label();
    const Engine::Object& original = label->GetObject();
    Engine::Object& display = Engine::Object::Create(original.Name() + "(Clone)", &GetObject());
    // The label's own size, so that the text begins where the placeholder's does.
    display.SetSize(original.Size());
    display.SetLocalPosition(original.LocalPosition());
    display.SetLocalScale(original.LocalScale());

    mEmojiText = display.Add<EM_EmojiText>();
    mEmojiText->SetFormat(label->Format());
    mEmojiText->SetEffects(label->Effects());
    mEmojiText->SetColor(label->GetColor());
    label->SetEnabled(false);
    // Needs the display made above and fills the table that `CaretX` reads, so it stands between
    // the two.
    Accept(mInputField->GetText());

    mInputField->LocateCaret = [self = Engine::Ref<EM_EmojiInputFiled>(this)](size_t index) {
        return self ? self->mEmojiText->GetObject().ToWorld({self->CaretX(index), 0}).x : 0;
    };
}

// The limit counts UTF-16 units, so an emoji beyond the basic plane takes 2. A text that is too
// long is replaced by the last accepted one; if the field reports that as a change too, the last
// test keeps it from being parsed again.
void EM_EmojiInputFiled::OnInputChange(const std::string& value)
{
    Attempt("EM_EmojiInputFiled.OnInputChange:", [&] {
        if (value.empty())
            ClearText();
        else if (Engine::ToUtf16(value).size() > MaxCharLength)
            mInputField->SetText(mLastInputValue);
        else if (value != mLastInputValue)
            Accept(value);
    });
}

void EM_EmojiInputFiled::OnInputEnd(const std::string& value)
{
    Engine::Log::Info("OnInputEnd:" + value);
}

// Adds at the end, wherever the caret is. The suffix is the marker by which `EM_EmojiText` knows a
// sticker. The display is left to `OnInputChange`, which takes the whole addition back when it
// makes the text too long.
void EM_EmojiInputFiled::AddEmoji(const std::string& emojikey, EmojiType emojiType)
{
    mInputField->SetText(mInputField->GetText() + "{" + emojikey +
                         (emojiType == EmojiType::GIFEmoji ? "GIF}" : "Static}"));
}

void EM_EmojiInputFiled::ClearText()
{
    // Resets the display and the caret table directly, without waiting for the field to report a
    // change.
    Accept("");
    mInputField->SetText("");
}

void EM_EmojiInputFiled::Accept(const std::string& value)
{
    if (!mEmojiText)
        return;
    mLastInputValue = value;
    mtext = EM_EmojiHelper::ParseEmojiCharSequence(value);
    mEmojiText->SetText(mtext);
    _shownBefore = CountShownBefore(Engine::ToUtf32(value));
}

float EM_EmojiInputFiled::CaretX(size_t index) const
{
    const size_t shown = _shownBefore[std::min(index, _shownBefore.size() - 1)];
    // The caret is measured at the shown character before it, or at the first one when it stands
    // at the start.
    const size_t neighbour = shown > 0 ? shown - 1 : 0;
    const std::optional<Engine::Rect> box = mEmojiText->CharacterBox(neighbour);
    if (!box)
    {
        // There is no character to measure, as in an empty field: an alignment of 0.5 puts the
        // caret in the middle.
        const Engine::Rect rect = mEmojiText->GetObject().LocalRect();
        return Engine::Lerp(rect.min.x, rect.max.x, mEmojiText->Format().alignment.x);
    }

    // The direction shows in where the character before it lies.
    const std::optional<Engine::Rect> other = mEmojiText->CharacterBox(neighbour > 0 ? neighbour - 1 : 1);
    const bool runsLeft = other ? (other->min.x > box->min.x) == (neighbour > 0) : Engine::HasArabic(mtext);
    // Behind a character the caret takes the edge where reading goes on, at the start the edge
    // where it begins. In text that runs right, that is the right edge behind a character and the
    // left edge at the start; in text that runs left, the reverse.
    return (shown > 0) != runsLeft ? box->max.x : box->min.x;
}

void EM_EmojiInputFiled::OnLateUpdate()
{
    if (!mEmojiText)
        return;
    Engine::Object& display = mEmojiText->GetObject();
    const Engine::Object& label = mInputField->Label()->GetObject();
    const Engine::Rect field = GetObject().LocalRect();
    const Engine::Rect labelRect = label.LocalRect();
    Engine::Vec2 position = label.LocalPosition();
    // The caret stays inside the label's rectangle, and clear of the field's ends.
    const float least = std::max(field.min.x + CaretMargin, position.x + labelRect.min.x);
    const float most = std::min(field.max.x - CaretMargin, position.x + labelRect.max.x);
    const float caret = position.x + CaretX(mInputField->Caret());
    // With limits of 4 and 196, a caret at 230 moves the text by -34. The shift starts from the
    // label's position each time, so it does not add up. In a field so narrow that `least` exceeds
    // `most`, the right limit wins, a case that `std::clamp` leaves undefined.
    position.x += std::min(std::max(caret, least), most) - caret;
    display.SetLocalPosition(position);
}

} // namespace EM_Emoji
