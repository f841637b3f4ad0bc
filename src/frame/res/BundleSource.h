#pragma once

#include "engine/content/Asset.h"

#include <memory>
#include <string>

namespace QZFrame
{

/// What the resource manager needs of the bundle loader, which lies in a layer above it.
class BundleSource
{
public:
    virtual ~BundleSource() = default;

    /// The asset path of the table that maps names to asset paths.
    virtual std::string PathTable() const = 0;
    /// Loads at once; null when there is no such asset.
    virtual std::shared_ptr<Engine::Asset> LoadAsset(const std::string& path) = 0;
};

} // namespace QZFrame
