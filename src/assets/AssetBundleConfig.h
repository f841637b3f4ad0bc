#pragma once

#include "frame/lang/LanguageType.h"

#include <cstdint>
#include <string>

namespace QZFrame::AssetBundlesTool
{

enum class PlatformEnum : uint8_t
{
    Undefined = 0,
    Windows = 1,
    Windows64 = 2,
    MacOS = 4,
    Linux = 8,
    Ios = 16,
    Android = 32,
    WindowsStore = 64,
    WebGL = 128
};

std::string ToString(PlatformEnum platform);

/// The settings of the asset update and of the bundle loader. "Product" is the application's, unless said otherwise.
struct AssetBundleConfig
{
    /// The updater ends by loading the main scene, and not by announcing the assets.
    static inline bool IsNeedLoadScene = false;
    static inline bool IsDevelopment = false;
    /// Keeps the bundles in one data file, the virtual disk.
    static inline bool EnableVfs = false;
    /// The language folder of every download. The game's entry sets it from the host's language.
    static inline LanguageType Language = LanguageType::SimpleC;

    static constexpr const char* ManifestAssetPath = "Assets/Manifest.asset";
    static constexpr const char* ResPathConfigName = "ResPathConfig.json";
    static constexpr const char* Extension = ".dat";
    static constexpr const char* SceneSearchPath = "Assets/GameAssets/Scenes";
    static constexpr const char* MainSceneName = "Main.vexa";

    /// The cache, which both games share. It ends in "/".
    static inline std::string SavePath;
    /// Of the test store. It ends in "/".
    static inline std::string UpdateBaseUrl;
    /// Serves when the Entry reply names no store.
    static inline std::string UpdateUrlTest;
    /// The base of every download.
    static inline std::string UpdateUrl;

    // For tools that build and upload bundles; the module reads none of these.
    static constexpr const char* RulesAssetPath = "Assets/Rules.asset";
    static constexpr const char* AssetBundlesFolderName = "AssetBundles";
    static constexpr const char* AssetsFolderName = "GameAssets";
    static constexpr const char* UploadDirRoot = "AssetBundles";
    static inline std::string ResPathConfigPath;
    static inline std::string TestAssetBundlesDirectory;
    /// What `Versions::BuildVersions` names its two files.
    static inline std::string DataName;
    static inline std::string FileName;
    static inline std::string AccessKeyId;
    static inline std::string AccessKeySecret;
    static inline std::string Endpoint;

    /// The asset path of the running game's path table.
    static std::string ResLoadPathConfigPath();

    /// The values with which a run begins.
    static void Reset();
    /// Sets the tools' names that are made of a product's.
    static void SetBuildProduct(const std::string& product);
};

} // namespace QZFrame::AssetBundlesTool
