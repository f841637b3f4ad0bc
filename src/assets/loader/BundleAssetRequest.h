#pragma once

#include "assets/loader/BundledRequest.h"

namespace QZFrame::AssetBundlesTool
{

/// Loads an asset from its bundle, at once.
class BundleAssetRequest : public BundledRequest
{
public:
    void Load() override;

protected:
    void LoadFromBundle();
};

/// The same over the coming frames.
class BundleAssetRequestAsync : public BundleAssetRequest
{
public:
    void Load() override { LoadBundles(true); }
    void Unload() override;
    void LoadImmediate() override;

protected:
    void Advance() override;
    float PartialProgress() const override;

private:
    std::unique_ptr<Engine::BundleAssetLoad> _request;
};

} // namespace QZFrame::AssetBundlesTool
