#pragma once

#include "emoji/EM_EmojiData.h"
#include "engine/text/Text.h"

#include <map>

namespace EM_Emoji
{

class EM_BaseItem;

/// A label that shows emoji tokens as pictures. In templates it is `<EmojiText>`, with the attributes of `<Text>`.
class EM_EmojiText : public Engine::Text
{
public:
    /// `GetText` then gives the parsed text: each token is a placeholder, and each space is U+2000.
    void SetText(std::string text) override;
    /// The text as it was set.
    const std::string& RawText() const { return _lastText; }
    /// What `CharacterCount` would be with this text.
    static size_t CountCharacters(std::string_view text);

    /// Gives the pictures back to their pools.
    void ClearEmoji();
    /// Replaces the pictures by one for each token that has a box.
    void CreateAllEmoji();
    void CreateMobileEmoji(const EM_EmojiData& emojiData);
    void CreateGifEmoji(const EM_EmojiData& emojiData);
    void CreateStaticEmoji(const EM_EmojiData& emojiData);

    /// A character's box, from the widget's lower left corner. None when it takes no room.
    std::optional<Engine::Rect> GetCharBound(size_t index) const;
    /// Gives the record one rectangle for each line on which its characters lie.
    void CalculateHyperlinkBound(EM_EmojiData& hyperlinkTagData) const;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnLaidOut() override;
    void OnDestroy() override;

private:
    /// Also fills `mEmojiDataDict`.
    std::string ParseText(std::string_view sourceString);
    void PlaceRecords();

    template <class Item>
    void CreateEmoji(const EM_EmojiData& emojiData);

    struct Shown
    {
        std::shared_ptr<EM_BaseItem> item;
        /// Gives it back to the pool of its own class.
        void (*recycle)(const std::shared_ptr<EM_BaseItem>&);
    };

    std::vector<Shown> mShowEmojiList;
    /// By character index, with each placeholder counted as one.
    std::map<size_t, EM_EmojiData> mEmojiDataDict;
    std::string _lastText;
    /// The font size of the last parse; negative before the first.
    float _lastSize = -1;
};

} // namespace EM_Emoji
