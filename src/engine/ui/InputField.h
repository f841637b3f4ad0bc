#pragma once

#include "engine/core/Signal.h"
#include "engine/render/Visual.h"
#include "engine/ui/Pointer.h"

#include <functional>
#include <string>

namespace Engine
{

class Text;

/// One line of text that the user can edit. It shows through a `Text` below it, which scrolls to keep the caret in
/// view.
class InputField : public Visual, public PointerHandler
{
public:
    /// Also when the text is set by code.
    Signal<const std::string&> Changed;
    /// On Enter, or when the focus goes elsewhere.
    Signal<const std::string&> EditEnded;
    bool Interactable = true;
    /// For a value that shows through something else than the label: the world x of the caret before a character.
    std::function<float(size_t index)> LocateCaret;

    const std::string& GetText() const { return _value; }
    /// Puts the caret at the end.
    void SetText(std::string_view text);

    /// In characters.
    size_t Caret() const { return _caret; }
    void SetCaret(size_t index);
    /// Its label shows marks in place of the characters.
    bool IsPassword() const { return _isPassword; }
    bool IsFocused() const { return _isFocused; }
    void Focus();

    /// The text that shows the value, and the object that shows while it is empty; either may be null.
    void SetParts(Text* label, Object* placeholder);
    Text* Label() const;

    void Configure(const Attributes& attributes) override;
    void Draw(DrawList& list) override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;
    bool TakesText() const override { return _isFocused; }
    void OnText(std::string_view text) override;
    void OnKey(Key key) override;

protected:
    void OnCreate() override;
    void OnDisable() override { _isFocused = false; }
    void OnResized() override { RequestLayout(); }
    void OnLayout() override { Show(); }

private:
    void Replace(size_t first, size_t count, std::u32string_view inserted);
    void Show();
    /// Where the caret would stand before this character, in the label's frame.
    float CaretX(size_t index) const;

    std::u32string _characters;
    std::string _value;
    size_t _caret = 0;
    /// The characters that fit into the label.
    size_t _firstShown = 0;
    size_t _shownCount = 0;
    double _caretMovedAt = 0;
    bool _isFocused = false;

    bool _isPassword = false;
    /// In characters; 0 for none.
    size_t _limit = 0;
    std::string _labelPath = "Text";
    std::string _placeholderPath = "Placeholder";
    Ref<Text> _label;
    Ref<Object> _placeholder;
};

} // namespace Engine
