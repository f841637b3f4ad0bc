/*
 * Holds a bundle and its dependencies on behalf of a derived request. `LoadBundles` fills
 * `BundleRequest` and `children` with retained requests, the derived class goes on at once or
 * polls `AwaitBundles`, and `Unload` gives back each retain. `AllBundles` puts the own bundle
 * first and leaves out nulls, so the loops over it need no null checks.
 */
#include "assets/loader/BundledRequest.h"

#include "assets/loader/Assets.h"

namespace QZFrame::AssetBundlesTool
{
namespace
{

constexpr float BundlesShare = 0.3f;

} // namespace

void BundledRequest::Unload()
{
    for (const auto& bundle : AllBundles())
        bundle->Release();
    BundleRequest.reset();
    children.clear();
    AssetRequest::Unload();
}

void BundledRequest::LoadBundles(bool async)
{
    const auto load = async ? Assets::LoadBundleAsync : Assets::LoadBundle;
    BundleRequest = load(assetBundleName);
    for (const std::string& dependency : Assets::GetAllDependencies(assetBundleName))
        children.push_back(load(dependency));
    loadState = LoadState::LoadAssetBundle;
}

void BundledRequest::FinishBundles()
{
    for (const auto& bundle : AllBundles())
        bundle->LoadImmediate();
}

bool BundledRequest::AwaitBundles()
{
    for (const auto& bundle : AllBundles())
    {
        if (!bundle->error.empty())
            Finish(bundle->error);
        // A failed bundle has just finished this request, so `isDone()` also stops the loop at the
        // first error.
        if (isDone() || !bundle->isDone())
            return false;
    }
    return true;
}

std::shared_ptr<Engine::Bundle> BundledRequest::OwnBundle() const
{
    return BundleRequest ? BundleRequest->assetBundle() : nullptr;
}

float BundledRequest::ProgressWith(std::optional<float> content) const
{
    // Content that is half loaded gives 0.3 + 0.7 * 0.5 = 0.65.
    if (content)
        return BundlesShare + (1 - BundlesShare) * *content;
    if (!BundleRequest)
        return 1;
    float sum = 0;
    for (const auto& bundle : AllBundles())
        sum += bundle->progress();
    // The own bundle counts beside the children: at 1, with two children at 0.5 and 0, the result
    // is 0.3 * 1.5 / 3 = 0.15.
    return BundlesShare * sum / static_cast<float>(children.size() + 1);
}

std::vector<std::shared_ptr<BundleRequest>> BundledRequest::AllBundles() const
{
    auto all = children;
    all.insert(all.begin(), BundleRequest);
    std::erase(all, nullptr);
    return all;
}

} // namespace QZFrame::AssetBundlesTool
