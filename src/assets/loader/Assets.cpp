/*
 * Hands out requests for assets and scenes and drives them until they are done and no longer used.
 * `Initialize` must come first: it empties the lists and loads the manifest, whose tables tell
 * which bundle holds a path. Asset requests are shared by path and counted by reference, while
 * each scene load has its own. `OnUpdate` moves everything on once a frame and unloads what nobody
 * holds. The lists live in `State`, which `Clear` replaces as a whole.
 */
#include "assets/loader/Assets.h"

#include "assets/AssetBundleConfig.h"
#include "assets/loader/Assets.State.h"
#include "assets/loader/BundleAssetRequest.h"
#include "assets/loader/Manifest.h"
#include "assets/loader/WebAssetRequest.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "frame/GlobalData.h"
#include "frame/log/QZLog.h"

namespace QZFrame::AssetBundlesTool
{

using Engine::Use;

// Empty paths make the next `Initialize` choose the platform's folders. The lists in `State` are
// left alone.
void Assets::ResetSettings()
{
    RuntimeMode = true;
    LoadDelegate = nullptr;
    BasePath.clear();
    UpdatePath.clear();
    MAX_BUNDLES_PERFRAME = 0;
}

std::shared_ptr<ManifestRequest> Assets::Initialize()
{
    // Further calls find the first object and add no second one.
    if (!Use<Engine::World>().FindComponent<Assets>())
    {
        Engine::Object& object = Engine::Object::Create("Assets");
        object.Add<Assets>();
        if (GlobalData::IsDontDestroyOnLoad)
            object.SurviveSceneLoads();
    }
    // A path that was set beforehand stands.
    if (BasePath.empty())
        BasePath = Use<Engine::Platform>().ContentFolder / "";
    if (UpdatePath.empty())
        UpdatePath = Use<Engine::Platform>().DataFolder / "";
    // Must precede the manifest request, which it would otherwise drop. It also empties the search
    // paths, so `AddSearchPath` has an effect only after `Initialize`.
    Clear();
    QZLog::Log("[Assets] --- Initialize with: runtimeMode={0}\nbasePath：{1}\nupdatePath={2}",
               RuntimeMode ? "True" : "False", BasePath, UpdatePath);

    auto request = std::make_shared<ManifestRequest>();
    request->name = AssetBundleConfig::ManifestAssetPath;
    Use<State>()._assets[request->name] = request;
    Use<State>()._loadingAssets.push_back(request);
    request->Load();
    return request;
}

void Assets::Clear()
{
    // The lists are swapped for empty ones first, so that whatever an `Unload` sets off meets a
    // fresh loader. `old` keeps the requests alive until all are unloaded.
    const State old = std::exchange(Use<State>(), {});
    for (const auto& [path, request] : old._bundles)
        request->Unload();
    for (const auto& [path, request] : old._assets)
        request->Unload();
}

// Turns the manifest's indices into names. An asset with `dir` 2, where `dirs[2]` is "Assets/UI",
// and the name "a.png" is entered as "Assets/UI/a.png". A bad index for a directory or a
// dependency throws, but an asset with a bad bundle index is only logged and left out.
void Assets::OnLoadManifest(const Manifest& manifest)
{
    State& state = Use<State>();
    std::ranges::copy(manifest.activeVariants, std::back_inserter(state._activeVariants));
    for (const BundleRef& bundle : manifest.bundles)
    {
        auto& names = state._bundleToDependencies[bundle.name] = {};
        for (const int index : bundle.deps)
            names.push_back(manifest.bundles.at(index).name);
    }
    for (const AssetRef& asset : manifest.assets)
    {
        const std::string path = manifest.dirs.at(asset.dir) + "/" + asset.name;
        if (asset.bundle >= 0 && asset.bundle < std::ssize(manifest.bundles))
            state._assetToBundles[path] = manifest.bundles[asset.bundle].name;
        else
            QZLog::Error("{0} bundle {1} not exist.", path, asset.bundle);
    }
}

void Assets::AddSearchPath(const std::string& path)
{
    Use<State>()._searchPaths.push_back(path);
}

std::shared_ptr<AssetRequest> Assets::LoadAsset(const std::string& path, AssetType type)
{
    return RequestAsset(path, type, false);
}

std::shared_ptr<AssetRequest> Assets::LoadAssetAsync(const std::string& path, AssetType type)
{
    return RequestAsset(path, type, true);
}

std::shared_ptr<SceneAssetRequest> Assets::LoadSceneAsync(const std::string& path, bool additive)
{
    if (path.empty())
    {
        QZLog::Error("invalid path");
        return nullptr;
    }
    State& state = Use<State>();
    // Every call makes a new request, so loading the same scene twice gives two.
    const auto request = std::make_shared<SceneAssetRequestAsync>(GetExistPath(path), additive);
    // A scene that is not additive takes over from the last such one and gives back the reference
    // taken at its load. If nobody else holds it, `SweepScenes` unloads it once it is done.
    // Additive scenes stay until their reference is released.
    if (!additive)
        if (const auto previous = std::exchange(state._runningScene, request))
            previous->Release();
    request->Load();
    request->Retain();
    state._scenes.push_back(request);
    QZLog::Log("[Assets] --- LoadScene:" + request->name);
    return request;
}

std::vector<std::string> Assets::GetAllAssetPaths()
{
    std::vector<std::string> paths;
    for (const auto& [path, bundle] : Use<State>()._assetToBundles)
        paths.push_back(path);
    return paths;
}

// An empty answer means that no bundle holds the path, which `RequestAsset` relies on.
std::string Assets::GetBundleName(const std::string& path)
{
    const auto& bundles = Use<State>()._assetToBundles;
    const auto found = bundles.find(path);
    return found == bundles.end() ? "" : found->second;
}

// Bundles come last, so that one whose last reference goes with an asset or a scene in this frame
// can be unloaded in the same frame.
void Assets::OnUpdate()
{
    SweepAssets();
    SweepScenes();
    SweepBundles();
}

// Tries the path as it stands, then behind each search folder in the order they were added. The
// path "a.png" with the folder "Assets/UI" finds "Assets/UI/a.png". A path in no bundle, even a
// URL, is logged and returned unchanged, for `RequestAsset` to serve by other means.
std::string Assets::GetExistPath(const std::string& path)
{
    const State& state = Use<State>();
    if (state._assetToBundles.contains(path))
        return path;
    for (const std::string& folder : state._searchPaths)
        if (std::string longer = folder + "/" + path; state._assetToBundles.contains(longer))
            return longer;
    QZLog::Error("资源没有收集打包" + path);
    return path;
}

// Like `RequestBundle`, gives one request per path and takes a reference on each call. The type is
// not part of the key: a request that is still live keeps the type it was first asked for.
std::shared_ptr<AssetRequest> Assets::RequestAsset(const std::string& path, AssetType type, bool async)
{
    if (path.empty())
    {
        QZLog::Error("invalid path");
        return nullptr;
    }
    State& state = Use<State>();
    const std::string name = GetExistPath(path);
    std::shared_ptr<AssetRequest> request;
    if (const auto found = state._assets.find(name); found != state._assets.end())
    {
        request = found->second;
        request->Retain();
        // Even a finished request is enlisted again, so that a listener the caller adds now is
        // called in the next frame.
        State::Enlist(state._loadingAssets, request);
        if (!async)
            request->LoadImmediate();
        return request;
    }

    // The manifest decides first; only a path outside all bundles can become a web request or a
    // plain one.
    if (const std::string bundle = GetBundleName(name); !bundle.empty())
    {
        const auto bundled =
            async ? std::make_shared<BundleAssetRequestAsync>() : std::make_shared<BundleAssetRequest>();
        bundled->assetBundleName = bundle;
        request = bundled;
    }
    else
    {
        const bool isUrl = State::IsUrl(name) || name.starts_with("jar:file://");
        request = isUrl ? std::make_shared<WebAssetRequest>() : std::make_shared<AssetRequest>();
    }
    // Set before `Load`, which reads both the name and the type.
    request->name = name;
    request->assetType = type;
    state._assets[name] = request;
    state._loadingAssets.push_back(request);
    request->Load();
    request->Retain();
    QZLog::Log("[Assets] --- LoadAsset:" + name);
    return request;
}

void Assets::SweepAssets()
{
    State& state = Use<State>();
    State::Drive(state._loadingAssets);
    // Only requests that are done are taken, so one released halfway is first loaded to its end.
    const auto unusedAssets = State::TakeUnused(state._assets);
    for (const auto& request : unusedAssets)
    {
        QZLog::Log("[Assets] --- UnloadAsset:" + request->name);
        request->Unload();
    }
}

void Assets::SweepScenes()
{
    auto& scenes = Use<State>()._scenes;
    // Goes through a copy, because a listener called by `Update` may load another scene or clear
    // the loader.
    for (const auto& request : std::vector(scenes))
    {
        // A scene that is done stays in the list while it is held, unlike assets, which leave
        // their loading list at the end of the load. This list is the only place where its release
        // is noticed.
        if (request->Update() || !request->IsUnused())
            continue;
        std::erase(scenes, request);
        QZLog::Log("[Assets] --- UnloadScene:" + request->name);
        request->Unload();
    }
}

} // namespace QZFrame::AssetBundlesTool
