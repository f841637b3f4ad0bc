/*
 * Turns sprite names into pictures for the rest of the module. Either initialiser lists the system
 * emoji by name and hands the same names to the lookup table; a picture itself is read at its
 * first request and then kept beside its name. GIF and static stickers bypass that table and are
 * searched for in the asset's own lists on each call. Lookups go through one accessor that stands
 * in an empty asset, so a missing asset gives failed lookups and not a null dereference.
 */
#include "emoji/EM_EmojiManager.h"

#include "emoji/Attempt.h"
#include "emoji/EM_EmojiHelper.h"
#include "emoji/view/EM_ObjPooledObject.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <utility>

namespace EM_Emoji
{

void EM_EmojiManager::Init()
{
    EM_ObjPooledObject::Init();
    if (hasInited || !mEMAssetData)
        return;

    FillIcons();
    EM_EmojiHelper::Init(AssetOrEmpty().MobileEmojiList);
    // Set last, so that a throw above leaves the next call free to start again; `FillIcons` first
    // clears what was half filled.
    hasInited = true;
    Engine::Log::Info("加载成功！");
}

Engine::Task<> EM_EmojiManager::InitAsync()
{
    EM_ObjPooledObject::Init();
    // Claims the flag before the first suspension, so that a second call during the build returns
    // at once.
    if (std::exchange(hasInited, true) || !mEMAssetData)
        co_return;

    FillIcons();
    co_await EM_EmojiHelper::InitAsync(AssetOrEmpty().MobileEmojiList);
    Engine::Log::Info("加载成功！");
}

void EM_EmojiManager::FillIcons()
{
    const std::vector<std::string>& names = AssetOrEmpty().MobileEmojiList;
    mEmojiIconDic.clear();
    mEmojiIconDic.reserve(names.size());
    for (size_t i = 0; i < names.size(); ++i)
        if (!mEmojiIconDic.emplace(names[i], Icon{i}).second)
            throw std::runtime_error("Two emoji sprites are named " + names[i]);
}

std::shared_ptr<Engine::Sprite> EM_EmojiManager::IsExitsEmojiByUnicode(const std::string& unicode)
{
    const auto found = mEmojiIconDic.find(unicode);
    if (found == mEmojiIconDic.end())
        return nullptr;

    // A failed load leaves the sprite null, so the next request tries the page again.
    Icon& icon = found->second;
    if (!icon.sprite)
        icon.sprite = AssetOrEmpty().LoadMobileEmoji(icon.index);
    return icon.sprite;
}

std::shared_ptr<Engine::Sprite> EM_EmojiManager::GetStaticEmojiByName(const std::string& name) const
{
    const std::vector<std::string>& names = GetStaticEmojiList();
    return std::ranges::find(names, name) == names.end() ? nullptr : EM_GIFEmojiAssetData::LoadSticker(name);
}

const EM_GifEmojiData* EM_EmojiManager::GetGifEmojiDataBykey(const std::string& emojikey) const
{
    const std::vector<EM_GifEmojiData>& gifs = GetGifEmojiList();
    const auto found = std::ranges::find(gifs, emojikey, &EM_GifEmojiData::emojikey);
    if (found != gifs.end())
        return &*found;

    Engine::Log::Error("该GIF表情不存在 emojikey：" + emojikey);
    return nullptr;
}

const std::vector<EM_GifEmojiData>& EM_EmojiManager::GetGifEmojiList() const
{
    return AssetOrEmpty().GifEmojiDataList;
}

const std::vector<std::string>& EM_EmojiManager::GetStaticEmojiList() const
{
    return AssetOrEmpty().StaticEmojiList;
}

void EM_EmojiManager::Release()
{
    Attempt("EM_EmojiManager.Release:", [this] {
        mEmojiIconDic.clear();
        EM_ObjPooledObject::Release();
    });
}

const EM_GIFEmojiAssetData& EM_EmojiManager::AssetOrEmpty() const
{
    static const EM_GIFEmojiAssetData empty;
    return mEMAssetData ? *mEMAssetData : empty;
}

} // namespace EM_Emoji
