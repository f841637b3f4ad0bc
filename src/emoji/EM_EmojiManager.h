#pragma once

#include "emoji/EM_GIFEmojiAssetData.h"
#include "engine/task/Task.h"
#include "frame/instance/Singleton.h"

#include <unordered_map>

namespace EM_Emoji
{

/// Owns the emoji art and finds it by name. Without the data asset it knows no emoji.
class EM_EmojiManager : public QZFrame::Singleton<EM_EmojiManager>
{
public:
    /// Fills the tables, once. Throws when a sprite name repeats or the lookup table is malformed.
    void Init();
    /// The same, but builds the lookup table from the sprite names over several frames.
    Engine::Task<> InitAsync();

    /// Each of these gives null for what it does not know.
    std::shared_ptr<Engine::Sprite> IsExitsEmojiByUnicode(const std::string& unicode);
    std::shared_ptr<Engine::Sprite> GetStaticEmojiByName(const std::string& name) const;
    const EM_GifEmojiData* GetGifEmojiDataBykey(const std::string& emojikey) const;

    const std::vector<EM_GifEmojiData>& GetGifEmojiList() const;
    const std::vector<std::string>& GetStaticEmojiList() const;

    /// Forgets the system emoji for the rest of the run, and the pooled views.
    void Release();

private:
    struct Icon
    {
        size_t index;
        /// Loaded when first asked for.
        std::shared_ptr<Engine::Sprite> sprite;
    };

    const EM_GIFEmojiAssetData& AssetOrEmpty() const;
    void FillIcons();

    const std::optional<EM_GIFEmojiAssetData> mEMAssetData = EM_GIFEmojiAssetData::Load();
    std::unordered_map<std::string, Icon> mEmojiIconDic;
    bool hasInited = false;
};

} // namespace EM_Emoji
