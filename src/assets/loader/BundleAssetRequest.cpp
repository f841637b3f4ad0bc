/*
 * Takes one asset out of its bundle once that bundle and its dependencies are open. The plain
 * request does both steps inside `Load`. The asynchronous one polls the bundles in `Advance`, then
 * creates `_request` and polls that, so whether `_request` exists tells which stage it is in.
 */
#include "assets/loader/BundleAssetRequest.h"

namespace QZFrame::AssetBundlesTool
{
namespace
{

constexpr const char* NoAsset = "asset == null";

} // namespace

void BundleAssetRequest::Load()
{
    LoadBundles(false);
    LoadFromBundle();
}

void BundleAssetRequest::LoadFromBundle()
{
    const auto bundle = OwnBundle();
    FinishWith([&] { return bundle ? bundle->Load(FileName()) : nullptr; }, NoAsset);
}

void BundleAssetRequestAsync::Unload()
{
    _request.reset();
    BundleAssetRequest::Unload();
}

void BundleAssetRequestAsync::LoadImmediate()
{
    if (isDone())
        return;
    // Dropped first, so that the asset comes from `LoadFromBundle` alone; bundles that are still
    // pending are completed before it reads from them.
    _request.reset();
    FinishBundles();
    LoadFromBundle();
}

void BundleAssetRequestAsync::Advance()
{
    try
    {
        if (_request)
        {
            if (_request->Advance())
                FinishWith([this] { return _request->Finish(); }, NoAsset);
        }
        else if (AwaitBundles())
        {
            // The bundles can all be done without error and still give no own bundle, so this is
            // checked before the load is built on it.
            if (!OwnBundle())
                return Finish("request == null");
            _request = std::make_unique<Engine::BundleAssetLoad>(OwnBundle(), FileName());
            loadState = LoadState::LoadAsset;
        }
    }
    catch (const std::exception& damage)
    {
        Finish(damage.what());
    }
}

float BundleAssetRequestAsync::PartialProgress() const
{
    return ProgressWith(_request ? std::optional(_request->Progress()) : std::nullopt);
}

} // namespace QZFrame::AssetBundlesTool
