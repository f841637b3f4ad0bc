#pragma once

#include "assets/loader/BundleRequest.h"

namespace QZFrame::AssetBundlesTool
{

/// What the requests for an asset and for a scene share: they hold its bundle and the bundles that it depends on.
class BundledRequest : public AssetRequest
{
public:
    void Unload() override;

    std::string assetBundleName;
    std::shared_ptr<AssetBundlesTool::BundleRequest> BundleRequest;
    std::vector<std::shared_ptr<AssetBundlesTool::BundleRequest>> children;

protected:
    void LoadBundles(bool async);
    void FinishBundles();
    /// True once all are open. The first that has failed ends this request with its error.
    bool AwaitBundles();
    std::shared_ptr<Engine::Bundle> OwnBundle() const;
    /// The bundles count for 0.3 and the content for the rest.
    float ProgressWith(std::optional<float> content) const;

private:
    std::vector<std::shared_ptr<AssetBundlesTool::BundleRequest>> AllBundles() const;
};

} // namespace QZFrame::AssetBundlesTool
