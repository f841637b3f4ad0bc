#pragma once

#include "frame/res/BundleSource.h"

namespace QZFrame::AssetBundlesTool
{

/// Serves the resource manager from the bundle loader. What it loads stays loaded until the next update.
class LoaderSource final : public BundleSource
{
public:
    std::string PathTable() const override;
    std::shared_ptr<Engine::Asset> LoadAsset(const std::string& path) override;
};

} // namespace QZFrame::AssetBundlesTool
