/*
 * Opens bundles from a file at once, from a file over several frames, or from a URL. All three end
 * in `FinishWithBundle`, which mounts the bundle and keeps it as the asset, and `Unload` unmounts
 * it before the base class does its part. Work under way sits in `_request`, which `Load` must
 * have set before `Advance` uses it.
 */
#include "assets/loader/BundleRequest.h"

#include "assets/AssetBundleConfig.h"
#include "assets/versions/AssetBundleUtility.h"
#include "assets/versions/Versions.h"
#include "engine/content/Content.h"
#include "engine/platform/Files.h"
#include "frame/log/QZLog.h"

namespace QZFrame::AssetBundlesTool
{
namespace
{

std::string UnableToLoad(const std::string& name)
{
    return "unable to load assetBundle:" + name;
}

} // namespace

void BundleRequest::Load()
{
    FinishWithBundle(Versions::LoadAssetBundleFromFile(name), name + " LoadFromFile failed.");
}

void BundleRequest::Unload()
{
    // Null when the load failed or has not finished; nothing was mounted then.
    if (const auto bundle = assetBundle())
        Engine::Use<Engine::Content>().Unmount(*bundle);
    AssetRequest::Unload();
}

void BundleRequest::FinishWithBundle(std::shared_ptr<Engine::Bundle> bundle, const std::string& ifMissing)
{
    if (bundle)
        Engine::Use<Engine::Content>().Mount(bundle);
    // The move empties `bundle`, so the line below judges success by `asset`.
    asset = std::move(bundle);
    Finish(asset ? "" : ifMissing);
}

void BundleRequestAsync::Load()
{
    // `LoadImmediate` calls this on a request that may already be under way; starting again would
    // throw away what it has loaded.
    if (_request)
        return;
    _request = Versions::LoadAssetBundleFromFileAsync(name);
    loadState = LoadState::LoadAsset;
}

void BundleRequestAsync::Unload()
{
    _request.reset();
    BundleRequest::Unload();
}

void BundleRequestAsync::LoadImmediate()
{
    if (isDone())
        return;
    Load();
    const auto bundle = _request->Finish();
    if (bundle)
        QZLog::Warn("[Assets] --- LoadImmediate:" + assetBundleName);
    FinishWithBundle(bundle, UnableToLoad(name));
}

void BundleRequestAsync::Advance()
{
    if (_request->Advance())
        FinishWithBundle(_request->Finish(), UnableToLoad(name));
}

void WebBundleRequest::Load()
{
    // A copy that exists but does not open is passed over, and the download below takes its place.
    if (std::error_code ignored; cache && std::filesystem::exists(CachedCopy(), ignored))
        if (auto bundle = Engine::Bundle::Open({CachedCopy()}))
            return FinishWithBundle(std::move(bundle), {});

    _request = std::make_unique<Engine::WebRequest>(
        Engine::WebOptions{.url = name, .allowsFiles = true, .maxBytes = Engine::Bundle::MaxTotalBytes});
    loadState = LoadState::LoadAssetBundle;
}

void WebBundleRequest::Unload()
{
    _request.reset();
    BundleRequest::Unload();
}

void WebBundleRequest::Advance()
{
    if (!_request->IsDone())
        return;
    const auto reply = std::move(_request);
    auto bundle = reply->Error().empty() ? Engine::Bundle::FromBytes(FileName(), reply->Body()) : nullptr;
    // Bytes that did not open as a bundle are not cached. The write is guarded because the bundle
    // is already in memory and does not need the copy.
    if (bundle && cache)
        QZLog::Guard([&] { Engine::WriteFile(CachedCopy(), reply->Body()); });
    FinishWithBundle(std::move(bundle), UnableToLoad(name));
}

std::string WebBundleRequest::CachedCopy() const
{
    using namespace AssetBundleUtility;
    // The hash is part of the file name, so a changed `hash` leads to another path and the old
    // copy is no longer found.
    return AssetBundleConfig::SavePath + CacheFolder + "/" + GetMD5Hash(name) + "_" + ToHash(hash);
}

} // namespace QZFrame::AssetBundlesTool
