#pragma once

#include "assets/loader/BundleRequest.h"

namespace QZFrame::AssetBundlesTool
{

/// Opens the manifest's bundle and hands the manifest to `Assets`.
class ManifestRequest : public AssetRequest
{
public:
    void Load() override;
    void Unload() override;

    std::string assetName;
    std::shared_ptr<BundleRequest> request;
    /// Of the version file that brought the manifest; the updater sets it.
    int version = 0;

protected:
    void Advance() override;
    float PartialProgress() const override { return request ? request->progress() : 1; }

private:
    /// Gives the error, if any.
    std::string Read(Engine::Bundle& bundle) const;
};

} // namespace QZFrame::AssetBundlesTool
