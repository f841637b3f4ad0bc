#pragma once

#include "assets/loader/Assets.h"

#include <algorithm>
#include <map>

namespace QZFrame::AssetBundlesTool
{

/// The loader's lists, for this run.
struct Assets::State
{
    template <class Request>
    using List = std::vector<std::shared_ptr<Request>>;
    template <class Request>
    using Map = std::map<std::string, std::shared_ptr<Request>>;

    /// The last scene that was not additive.
    std::shared_ptr<SceneAssetRequest> _runningScene;
    /// By asset path.
    Map<AssetRequest> _assets;
    List<AssetRequest> _loadingAssets;
    List<SceneAssetRequest> _scenes;
    std::vector<std::string> _searchPaths;

    /// By full path.
    Map<BundleRequest> _bundles;
    List<BundleRequest> _loadingBundles;
    /// Waiting for a free slot.
    List<BundleRequest> _toloadBundles;

    std::vector<std::string> _activeVariants;
    std::map<std::string, std::string> _assetToBundles;
    std::map<std::string, std::vector<std::string>> _bundleToDependencies;

    /// Has a request driven, once a frame however often it is asked for.
    template <class Request>
    static void Enlist(List<Request>& loading, const std::shared_ptr<Request>& request)
    {
        if (std::ranges::find(loading, request) == loading.end())
            loading.push_back(request);
    }

    /// A request's callback may load more, or clear the loader.
    template <class Request>
    static void Drive(List<Request>& loading)
    {
        for (const auto& request : List<Request>(loading))
            if (!request->Update())
                std::erase(loading, request);
    }

    /// Removes and returns the requests that are done and unused.
    template <class Request>
    static List<Request> TakeUnused(Map<Request>& live)
    {
        List<Request> unused;
        for (const auto& [path, request] : live)
            if (request->isDone() && request->IsUnused())
                unused.push_back(request);
        for (const auto& request : unused)
            live.erase(request->name);
        return unused;
    }

    static bool IsUrl(std::string_view path)
    {
        return std::ranges::any_of(std::array{"http://", "https://", "file://", "ftp://"},
                                   [path](const char* scheme) { return path.starts_with(scheme); });
    }
};

} // namespace QZFrame::AssetBundlesTool
