#pragma once

#include "assets/loader/ManifestRequest.h"
#include "assets/loader/SceneAssetRequest.h"
#include "engine/scene/Component.h"

namespace QZFrame::AssetBundlesTool
{

struct Manifest;

/// The bundle loader. It turns asset paths into counted requests; its one component drives them each frame, and
/// unloads those that nobody uses any more.
class Assets : public Engine::Component
{
public:
    /// False takes assets from `LoadDelegate`, and reads no manifest.
    static inline bool RuntimeMode = true;
    static inline std::function<std::shared_ptr<Engine::Asset>(const std::string& path, AssetType type)> LoadDelegate;
    /// Where built-in and downloaded bundles lie; a downloaded one wins. Both end in "/".
    static inline std::string BasePath;
    static inline std::string UpdatePath;
    /// The most asynchronous bundle loads at a time; 0 is no limit.
    static inline int MAX_BUNDLES_PERFRAME = 0;

    /// Gives the settings above the values with which a run begins.
    static void ResetSettings();

    /// Starts afresh and loads the manifest. The request is not retained.
    static std::shared_ptr<ManifestRequest> Initialize();
    /// Forgets the manifest and every request, and unloads every bundle.
    static void Clear();
    static void OnLoadManifest(const Manifest& manifest);
    /// A folder to try in front of a path that the manifest does not know.
    static void AddSearchPath(const std::string& path);

    /// Each load retains its request, and gives null for an empty path. A synchronous one finishes a pending
    /// asynchronous one of the same path.
    static std::shared_ptr<AssetRequest> LoadAsset(const std::string& path, AssetType type = AssetType::Any);
    static std::shared_ptr<AssetRequest> LoadAssetAsync(const std::string& path, AssetType type = AssetType::Any);
    static std::shared_ptr<SceneAssetRequest> LoadSceneAsync(const std::string& path, bool additive);
    static std::shared_ptr<BundleRequest> LoadBundle(const std::string& name);
    static std::shared_ptr<BundleRequest> LoadBundleAsync(const std::string& name);

    static void UnloadAsset(AssetRequest& request) { request.Release(); }
    static void UnloadScene(SceneAssetRequest& request) { request.Release(); }
    static void UnloadBundle(BundleRequest& request) { request.Release(); }

    static std::vector<std::string> GetAllDependencies(const std::string& bundle);
    static std::vector<std::string> GetAllAssetPaths();
    /// Empty when the manifest does not know the path.
    static std::string GetBundleName(const std::string& path);

protected:
    void OnUpdate() override;

private:
    struct State;

    static std::string GetExistPath(const std::string& path);
    static std::shared_ptr<AssetRequest> RequestAsset(const std::string& path, AssetType type, bool async);
    static void SweepAssets();
    static void SweepScenes();

    static std::string RemapVariantName(const std::string& name);
    static std::string GetDataPath(const std::string& name);
    static std::shared_ptr<BundleRequest> RequestBundle(const std::string& name, bool async);
    static void StartWaitingBundles();
    static void SweepBundles();
};

} // namespace QZFrame::AssetBundlesTool
