/*
 * Works out the names, folders and addresses that the update and the bundle loader use, from the
 * platform and the settings. `Reset` fills the shared statics at the start of a run, and the names
 * for the build tools follow from a product through `SetBuildProduct`.
 */
#include "assets/AssetBundleConfig.h"

#include "assets/update/Updater.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "frame/GlobalData.h"
#include "frame/util/EnumName.h"

#include <fmt/core.h>

namespace QZFrame::AssetBundlesTool
{
namespace
{

// "Ludo" gives "Assets/GameAssets/Common/Config/Ludo_ResPathConfig.json".
std::string PathTableOf(const std::string& product)
{
    return "Assets/GameAssets/Common/Config/" + product + "_" + AssetBundleConfig::ResPathConfigName;
}

} // namespace

std::string ToString(PlatformEnum platform)
{
    // `EnumName` knows no member above 63.
    if (platform == PlatformEnum::WindowsStore)
        return "WindowsStore";
    return platform == PlatformEnum::WebGL ? "WebGL" : EnumName(platform);
}

// Reads the running game's name at each call, so the answer follows a change of game, unlike
// `ResPathConfigPath`.
std::string AssetBundleConfig::ResLoadPathConfigPath()
{
    return PathTableOf(GlobalData::ProductName);
}

void AssetBundleConfig::Reset()
{
    using Engine::Platform;
    const Engine::Settings& settings = Engine::Use<Engine::Settings>();
    IsNeedLoadScene = false;
    IsDevelopment = false;
    EnableVfs = settings.Flag("EnableVfs");
    Language = LanguageType::SimpleC;
    // Joining an empty part adds the closing "/" that `SavePath` promises.
    SavePath = Engine::Use<Platform>().DataFolder / "";
    UpdateBaseUrl = settings.Text("UpdateBaseUrl");
    // Needs `UpdateBaseUrl` from the line above. On Android it ends in "_Test/Android".
    UpdateUrlTest = fmt::format("{0}{1}_Test/{2}", UpdateBaseUrl, Platform::ProductName,
                                ToString(Updater::RuntimePlatformToPlatform(Platform::Name)));
    UpdateUrl.clear();
    SetBuildProduct(Platform::ProductName);
}

void AssetBundleConfig::SetBuildProduct(const std::string& product)
{
    ResPathConfigPath = PathTableOf(product);
    TestAssetBundlesDirectory = fmt::format("{}/{}_Test", AssetBundlesFolderName, product);
    DataName = product + "_res";
    FileName = product + "_ver";
}

} // namespace QZFrame::AssetBundlesTool
