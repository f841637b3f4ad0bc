/*
 * Waits for the manifest's bundle and passes the parsed manifest to `Assets`. `Load` asks for the
 * bundle, `Advance` polls it, and `Read` gives the error text with which the request finishes,
 * empty on success. Outside runtime mode it finishes straight away without a bundle.
 */
#include "assets/loader/ManifestRequest.h"

#include "assets/loader/Assets.h"
#include "assets/loader/Manifest.h"
#include "engine/core/Log.h"
#include "frame/lang/CommonLanConst.h"

#include <utility>

namespace QZFrame::AssetBundlesTool
{

void ManifestRequest::Load()
{
    assetName = FileName();
    if (!Assets::RuntimeMode)
        return Finish();
    request = Assets::LoadBundleAsync(Manifest::BundleNameOf(name));
    loadState = LoadState::LoadAssetBundle;
}

void ManifestRequest::Unload()
{
    // The member is emptied before the release, so a second `Unload` cannot release the bundle
    // twice.
    if (const auto held = std::exchange(request, {}))
        held->Release();
    AssetRequest::Unload();
}

void ManifestRequest::Advance()
{
    if (!request)
        Finish("request == null");
    else if (request->isDone())
        Finish(request->assetBundle() ? Read(*request->assetBundle()) : "assetBundle == null");
}

std::string ManifestRequest::Read(Engine::Bundle& bundle) const
{
    try
    {
        if (const auto file = std::dynamic_pointer_cast<Engine::TextAsset>(bundle.Load(assetName)))
        {
            Assets::OnLoadManifest(Manifest::Parse(file->Text));
            return {};
        }
    }
    catch (const std::exception& failure)
    {
        Engine::Log::Error(failure.what());
        // Other failures, such as malformed JSON, fall through to the general error below, and
        // their detail goes to the log alone.
        if (dynamic_cast<const Manifest::UnsafeName*>(&failure))
            return CommonLanConst::VersionFileError;
    }
    return "manifest == null";
}

} // namespace QZFrame::AssetBundlesTool
