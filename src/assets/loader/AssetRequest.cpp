/*
 * Carries one load from `Init` to `Loaded` and on to `Unload`. `Load` starts it, `Update` moves it
 * on once a frame, and the ways of finishing meet in `Finish`, which tells the listeners. Derived
 * requests supply the steps between.
 */
#include "assets/loader/AssetRequest.h"

#include "assets/loader/Assets.h"
#include "engine/audio/Sound.h"
#include "engine/content/Template.h"
#include "engine/render/Sprite.h"
#include "frame/log/QZLog.h"

#include <utility>

namespace QZFrame::AssetBundlesTool
{
namespace
{

// A null asset fails for every type, `Any` included, because a cast of null stays null.
bool IsOfType(const Engine::Asset* asset, AssetType type)
{
    switch (type)
    {
    case AssetType::Template: return dynamic_cast<const Engine::Template*>(asset);
    case AssetType::Texture: return dynamic_cast<const Engine::Sprite*>(asset);
    case AssetType::AudioClip: return dynamic_cast<const Engine::Sound*>(asset);
    case AssetType::Text: return dynamic_cast<const Engine::TextAsset*>(asset);
    default: return asset;
    }
}

} // namespace

float AssetRequest::progress() const
{
    if (isDone())
        return 1;
    return loadState == LoadState::Init ? 0 : PartialProgress();
}

Engine::Wait AssetRequest::Wait() const
{
    // The condition shares ownership, so the request outlives the wait even if the loader drops
    // it. It must therefore be held by a `shared_ptr`.
    return Engine::Until([self = shared_from_this()] { return self->isDone(); });
}

void AssetRequest::Load()
{
    const bool isServed = !Assets::RuntimeMode && Assets::LoadDelegate;
    FinishWith([&] { return isServed ? Assets::LoadDelegate(name, assetType) : nullptr; },
               "error! file not exist:" + name);
}

void AssetRequest::Unload()
{
    asset.reset();
    loadState = LoadState::Unload;
}

bool AssetRequest::Update()
{
    // A finished request announces again, which serves listeners that were added after it ended.
    if (isDone())
        Announce();
    else if (loadState != LoadState::Init)
        Advance();
    return !isDone();
}

void AssetRequest::Finish(std::string failure)
{
    error = std::move(failure);
    // The state is set before the announcement, so that listeners already find `isDone` true.
    loadState = LoadState::Loaded;
    Announce();
}

void AssetRequest::FinishWith(const std::function<std::shared_ptr<Engine::Asset>()>& load, const std::string& ifMissing)
{
    std::string failure = ifMissing;
    try
    {
        if (auto loaded = load(); IsOfType(loaded.get(), assetType))
            asset = std::move(loaded);
    }
    catch (const std::exception& exception)
    {
        failure = exception.what();
    }
    Finish(asset ? "" : failure);
}

void AssetRequest::Announce()
{
    // The listeners are taken out before they are called. None is called twice, and one added
    // during the call waits for the next announcement.
    QZLog::Guard([this] { std::exchange(completed, {})(*this); });
}

} // namespace QZFrame::AssetBundlesTool
