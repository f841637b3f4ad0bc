#pragma once

#include "emoji/EmojiType.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Engine
{
class InputField;
}

namespace EM_Emoji
{

class EM_EmojiText;

/// Makes the input field of its object show emoji as pictures; the field's value stays the typed text. A long text
/// slides sideways to keep the caret in view, so give the object a `Mask`. A password field keeps its marks. In
/// templates it is `<EmojiInput>`.
class EM_EmojiInputFiled : public Engine::Component
{
public:
    /// UTF-16 units; a longer input is refused.
    static constexpr size_t MaxCharLength = 200;

    /// What is to be sent: the input, with its emoji as tokens.
    const std::string& GetText() const { return mtext; }

    /// Appends a sticker's token to the input.
    void AddEmoji(const std::string& emojikey, EmojiType emojiType);
    void ClearText();

    void OnInputChange(const std::string& value);
    void OnInputEnd(const std::string& value);

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    void CreateDisplay();
    void Accept(const std::string& value);
    /// Where the caret stands before a character of the input, in the display's frame.
    float CaretX(size_t index) const;

    Engine::Ref<Engine::InputField> mInputField;
    Engine::Ref<EM_EmojiText> mEmojiText;
    std::string mtext;
    std::string mLastInputValue;
    /// For each place of the caret in the input, how many characters of the display come before it.
    std::vector<size_t> _shownBefore{0};
};

} // namespace EM_Emoji
