/*
 * Loads synchronously through `Assets` and hands out the bare asset, or null when there is no
 * request, as for an empty path. A request that ends with an error is reported with its path.
 */
#include "assets/loader/LoaderSource.h"

#include "assets/AssetBundleConfig.h"
#include "assets/loader/Assets.h"
#include "engine/core/Log.h"

namespace QZFrame::AssetBundlesTool
{

std::string LoaderSource::PathTable() const
{
    return AssetBundleConfig::ResLoadPathConfigPath();
}

std::shared_ptr<Engine::Asset> LoaderSource::LoadAsset(const std::string& path)
{
    const auto request = Assets::LoadAsset(path);
    if (request && !request->error.empty())
        Engine::Log::ErrorOnce("Cannot load " + path + ": " + request->error);
    return request ? request->asset : nullptr;
}

} // namespace QZFrame::AssetBundlesTool
