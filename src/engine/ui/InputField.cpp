/*
 * Edits one line of text held as code points, with a UTF-8 copy for listeners. Typing, deletions
 * and SetText all go through Replace, which applies the limit, moves the caret and then reports a
 * changed value. Moving the caret runs Show, which picks the part of the text around the caret
 * that fits the label. Drawing and pointer hits read character boxes back from the label through
 * CaretX; those boxes count from _firstShown, so Show must have run since the last edit.
 */
#include "engine/ui/InputField.h"

#include "engine/content/Attributes.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Object.h"
#include "engine/text/Arabic.h"
#include "engine/text/Clusters.h"
#include "engine/text/Text.h"
#include "engine/text/Utf.h"
#include "engine/ui/Input.h"

#include <utility>

namespace Engine
{
namespace
{

constexpr char32_t PasswordMark = U'•';

/// One mark a character as the user sees it. The rest of an emoji's code points become zero-width spaces, so that the
/// mask keeps one place a code point, as the caret counts them.
std::u32string Masked(std::u32string_view characters)
{
    std::u32string mask(characters.size(), U'\u200B');
    // Marks land on the first code point of each cluster: an emoji of 3 code points followed by a
    // letter gives marks at 0 and 3.
    for (size_t index = 0; index < characters.size(); index = NextCluster(characters, index))
        mask[index] = PasswordMark;
    return mask;
}
constexpr float CaretWidth = 2;
constexpr double BlinkSeconds = 1.06;

} // namespace

void InputField::Configure(const Attributes& attributes)
{
    _labelPath = attributes.Text("text", _labelPath);
    _placeholderPath = attributes.Text("placeholder", _placeholderPath);
    _isPassword = attributes.Flag("password");
    // A negative limit becomes 0, meaning none. Stored unsigned as it is, it would turn into a
    // huge one.
    _limit = std::max(attributes.Int("limit"), 0);
    Interactable = attributes.Flag("interactable", true);
}

void InputField::OnCreate()
{
    SetParts(Label(), GetObject().Find(_placeholderPath));
}

void InputField::SetParts(Text* label, Object* placeholder)
{
    _label = label;
    _placeholder = placeholder;
    if (label)
    {
        // Show measures and scrolls along a single line, which wrapping would break up.
        TextFormat format = label->Format();
        format.wrap = false;
        label->SetFormat(format);
    }
    Show();
}

Text* InputField::Label() const
{
    // The creation hook of an object above may ask before this field's own has run.
    const Object* label = _label ? &_label->GetObject() : GetObject().Find(_labelPath);
    return label ? label->Get<Text>() : nullptr;
}

void InputField::SetText(std::string_view text)
{
    Replace(0, _characters.size(), ToUtf32(text));
}

void InputField::SetCaret(size_t index)
{
    // Never inside an emoji.
    _caret = index > 0 ? NextCluster(_characters, PreviousCluster(_characters, index)) : 0;
    // Restarting the blink keeps the caret visible right after it moves.
    _caretMovedAt = Time::Now();
    Show();
}

void InputField::Focus()
{
    Use<Input>().Select(&GetObject());
    // Run here as well, so that an interactable field has its focus on return. A repeat just sets
    // the same flag and restarts the blink.
    OnSelect();
}

void InputField::OnPointerDown(const PointerEvent& event)
{
    if (!_isFocused || !_label)
        return;
    const float x = _label->GetObject().ToLocal(event.world).x;
    const size_t last = LocateCaret ? _characters.size() : _firstShown + _shownCount;
    size_t nearest = LocateCaret ? 0 : _firstShown;
    // Both ends of the range count as caret places. A tie goes to the later index, which steps
    // past zero-width characters at the same x.
    for (size_t index = nearest; index <= last; ++index)
        if (std::abs(CaretX(index) - x) <= std::abs(CaretX(nearest) - x))
            nearest = index;
    SetCaret(nearest);
}

void InputField::OnSelect()
{
    _isFocused = Interactable;
    _caretMovedAt = Time::Now();
}

void InputField::OnDeselect()
{
    // Taking the flag down first gives one report per focus, and none if OnDisable has already
    // cleared it.
    if (std::exchange(_isFocused, false))
        EditEnded.Emit(std::string(_value));
}

void InputField::OnText(std::string_view text)
{
    std::u32string typed = ToUtf32(text);
    // Line breaks and tabs are among the control characters dropped here, so typing cannot add a
    // second line.
    std::erase_if(typed, [](char32_t character) { return character < U' ' || character == 0x7f; });
    if (_isFocused)
        Replace(_caret, 0, typed);
}

void InputField::OnKey(Key key)
{
    if (!_isFocused)
        return;
    const size_t before = PreviousCluster(_characters, _caret);
    const size_t after = NextCluster(_characters, _caret);
    switch (key)
    {
    case Key::Backspace: return Replace(before, _caret - before, {});
    case Key::Delete: return Replace(_caret, after - _caret, {});
    case Key::Left: return SetCaret(before);
    case Key::Right: return SetCaret(after);
    case Key::Home: return SetCaret(0);
    case Key::End: return SetCaret(_characters.size());
    case Key::Enter: return Use<Input>().Select(nullptr);
    }
}

void InputField::Replace(size_t first, size_t count, std::u32string_view inserted)
{
    // With a limit of 5, and 4 characters of which 1 is replaced, room is 2, so "abc" is cut to
    // "ab". Without a limit the subtraction may wrap around, which the test of _limit makes
    // harmless.
    if (const size_t room = _limit - (_characters.size() - count); _limit > 0 && room < inserted.size())
        inserted = inserted.substr(0, PreviousCluster(inserted, room + 1)); // whole emoji only
    _characters.replace(first, count, inserted);
    SetCaret(first + inserted.size());

    // Listeners get a copy, as one of them may set the text.
    if (const std::string value = ToUtf8(_characters); std::exchange(_value, value) != value)
        Changed.Emit(value);
}

void InputField::Show()
{
    if (_placeholder)
        _placeholder->SetActive(_characters.empty());
    if (!_label)
        return;

    // The whole text is set first, to learn how wide its characters are.
    const std::u32string shown = _isPassword ? Masked(_characters) : _characters;
    _label->SetText(ToUtf8(shown));
    const auto widthOf = [this](size_t index) { return _label->CharacterBox(index).value_or(Rect{}).Size().x; };

    // The shown part grows from the caret: back to where it began before, then forwards, then further back.
    float room = _label->GetObject().Size().x;
    // Say 5 equal characters fit, out of 8, and the part began at 2. With the caret at 4 it stays
    // 2 to 7, so small moves do not scroll. With the caret at 8 it becomes 3 to 8. If deletions
    // then leave 4 characters, the last loop pulls the start back to 0.
    size_t first = _caret;
    size_t end = _caret;
    while (first > _firstShown && widthOf(first - 1) <= room)
        room -= widthOf(--first);
    while (end < shown.size() && widthOf(end) <= room)
        room -= widthOf(end++);
    while (first > 0 && widthOf(first - 1) <= room)
        room -= widthOf(--first);

    _firstShown = first;
    _shownCount = end - first;
    _label->SetText(ToUtf8(std::u32string_view(shown).substr(first, _shownCount)));
}

float InputField::CaretX(size_t index) const
{
    if (LocateCaret)
        return _label->GetObject().ToLocal({LocateCaret(index), 0}).x;

    // The caret hangs on the character before it, except at the start of the shown part, where
    // that one has no box and the one after serves. The index must not lie below _firstShown, or
    // the subtraction wraps around.
    const bool followsCharacter = index > _firstShown;
    const size_t neighbour = followsCharacter ? index - 1 : index;
    const std::optional<Rect> box = _label->CharacterBox(neighbour - _firstShown);
    if (!box || neighbour >= _characters.size())
    {
        // With no character to hang on, the caret stands where the alignment would put text: at
        // 0.5, in the middle.
        const Rect rect = _label->GetObject().LocalRect();
        return Lerp(rect.min.x, rect.max.x, _label->Format().alignment.x);
    }
    const bool runsLeft = !_isPassword && HasArabic(ToUtf8(std::u32string_view(&_characters[neighbour], 1)));
    // Arabic runs to the left, so the edge after such a character is its left one. Password marks
    // keep left to right whatever they hide.
    return followsCharacter != runsLeft ? box->max.x : box->min.x;
}

void InputField::Draw(DrawList& list)
{
    // The caret is drawn during the first 0.53 seconds of each 1.06 second period.
    if (!_isFocused || !_label || std::fmod(Time::Now() - _caretMovedAt, BlinkSeconds) > BlinkSeconds / 2)
        return;
    const Object& label = _label->GetObject();
    const Vec2 centre(CaretX(_caret), _label->CharacterBox(0).value_or(label.LocalRect()).Center().y);
    const Vec2 half(CaretWidth / 2, _label->FontSize() * 0.6f);
    // CaretX answers in the label's frame, so the list switches to that frame and afterwards back
    // to the field's own.
    list.SetLocalToWorld(label.LocalToWorld());
    list.AddRectangle({centre - half, centre + half}, _label->GetColor().WithAlpha(1));
    list.SetLocalToWorld(GetObject().LocalToWorld());
}

} // namespace Engine
