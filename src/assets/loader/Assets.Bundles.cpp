// The loader's bundle requests.

#include "assets/loader/Assets.State.h"
#include "assets/versions/Versions.h"
#include "engine/core/Parse.h"
#include "engine/core/Services.h"
#include "frame/log/QZLog.h"

namespace QZFrame::AssetBundlesTool
{

using Engine::Use;

std::shared_ptr<BundleRequest> Assets::LoadBundle(const std::string& name)
{
    return RequestBundle(name, false);
}

std::shared_ptr<BundleRequest> Assets::LoadBundleAsync(const std::string& name)
{
    return RequestBundle(name, true);
}

// An unknown bundle, like one without dependencies, gives an empty list.
std::vector<std::string> Assets::GetAllDependencies(const std::string& bundle)
{
    const auto& dependencies = Use<State>()._bundleToDependencies;
    const auto found = dependencies.find(bundle);
    return found == dependencies.end() ? std::vector<std::string>() : found->second;
}

// One list serves two purposes: entries such as "ui.hd" are candidates, and the position of a bare
// "hd" is its rank, the earlier the better. With {"hd", "sd", "ui.sd", "ui.hd"}, the name "ui"
// finds "ui.sd" at rank 1, then "ui.hd" at rank 0, and becomes "ui.hd". A name without candidates
// stays as it is.
std::string Assets::RemapVariantName(const std::string& name)
{
    const std::vector<std::string>& variants = Use<State>()._activeVariants;
    const std::string* best = nullptr;
    auto bestRank = variants.end();
    for (const std::string& candidate : variants)
    {
        const auto parts = Engine::Split(candidate, ".");
        if (parts.size() < 2 || parts[0] != name.substr(0, name.find('.')))
            continue;
        const auto rank = std::ranges::find(variants, parts[1]);
        // The first candidate is taken whatever its rank, so one whose variant is not listed can
        // still win, with the warning below.
        if (!best || rank < bestRank)
        {
            best = &candidate;
            bestRank = rank;
        }
    }
    if (best && bestRank == variants.end())
        QZLog::Warn("Ambiguous asset bundle variant chosen because there was no matching active variant: " + *best);
    return best ? *best : name;
}

std::string Assets::GetDataPath(const std::string& name)
{
    std::error_code ignored;
    // A downloaded bundle may be a loose file or lie in the virtual disk, so both are asked. The
    // error code keeps `exists` from throwing.
    const bool isDownloaded = std::filesystem::exists(UpdatePath + name, ignored) || Versions::Disk.GetFile(name);
    return !UpdatePath.empty() && isDownloaded ? UpdatePath : BasePath;
}

// Gives the one request per full path, and takes a reference for the caller on every call. A null
// return means that the name was empty.
std::shared_ptr<BundleRequest> Assets::RequestBundle(const std::string& name, bool async)
{
    if (name.empty())
    {
        QZLog::Error("assetBundleName == null");
        return nullptr;
    }
    State& state = Use<State>();
    const std::string variant = RemapVariantName(name);
    const std::string url = GetDataPath(variant) + variant;
    std::shared_ptr<BundleRequest> request;
    if (const auto found = state._bundles.find(url); found != state._bundles.end())
    {
        request = found->second;
        request->Retain();
        // A caller who cannot wait finishes a load that others started asynchronously.
        if (!async)
            request->LoadImmediate();
        // One that waits for a slot must not take up a slot.
        if (request->loadState != LoadState::Init)
            State::Enlist(state._loadingBundles, request);
        return request;
    }

    const bool isUrl = State::IsUrl(url);
    if (isUrl)
        request = std::make_shared<WebBundleRequest>();
    else
        request = async ? std::make_shared<BundleRequestAsync>() : std::make_shared<BundleRequest>();
    // `name` must equal the key in `_bundles`, because `TakeUnused` erases by it.
    request->name = url;
    request->assetBundleName = variant;
    state._bundles[url] = request;
    // Only asynchronous and web requests queue, and only under a limit. A synchronous local one
    // starts at once even when all slots are taken.
    if (MAX_BUNDLES_PERFRAME > 0 && (async || isUrl))
    {
        state._toloadBundles.push_back(request);
    }
    else
    {
        request->Load();
        // Listed even if `Load` has already finished it: the caller can attach to `completed` only
        // after this returns, and the next `Update` then calls it.
        state._loadingBundles.push_back(request);
        QZLog::Log("[Assets] --- LoadBundle: " + url);
    }
    request->Retain();
    return request;
}

void Assets::StartWaitingBundles()
{
    State& state = Use<State>();
    auto& waiting = state._toloadBundles;
    // With a limit of 3 and two loading, one more starts. A limit of 0 lets the whole queue go.
    while (!waiting.empty() && (MAX_BUNDLES_PERFRAME <= 0 || std::ssize(state._loadingBundles) < MAX_BUNDLES_PERFRAME))
    {
        const auto request = waiting.front();
        waiting.erase(waiting.begin());
        // A synchronous caller may have started it while it waited. `RequestBundle` has then
        // enlisted it, and a second `Load` would repeat the work.
        if (request->loadState != LoadState::Init)
            continue;
        request->Load();
        state._loadingBundles.push_back(request);
    }
}

void Assets::SweepBundles()
{
    State& state = Use<State>();
    StartWaitingBundles();
    State::Drive(state._loadingBundles);
    // These have left the map before they are unloaded, so a new request for the same path starts
    // afresh.
    const auto unusedBundles = State::TakeUnused(state._bundles);
    for (const auto& request : unusedBundles)
    {
        request->Unload();
        QZLog::Log("[Assets] --- UnloadBundle: " + request->name);
    }
}

} // namespace QZFrame::AssetBundlesTool
