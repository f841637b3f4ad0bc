#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace QZFrame::AssetBundlesTool
{

struct AssetRef
{
    /// The file's name.
    std::string name;
    /// Indices into the manifest's `bundles` and `dirs`.
    int bundle = 0;
    int dir = 0;
};

struct BundleRef
{
    std::string name;
    int id = 0;
    /// Indices of all the bundles that it needs, directly or not.
    std::vector<int> deps;
    int64_t len = 0;
    std::string hash;
};

/// Which bundle holds each asset, and which bundles each bundle needs. It is stored as JSON with these names.
struct Manifest
{
    /// The name of a bundle would lead out of the cache.
    struct UnsafeName : std::runtime_error
    {
        using runtime_error::runtime_error;
    };

    std::vector<std::string> activeVariants;
    std::vector<std::string> dirs;
    std::vector<AssetRef> assets;
    std::vector<BundleRef> bundles;

    /// Throws when it is malformed, or an index of a folder or a dependency is out of range. An asset's `bundle` is
    /// not checked.
    static Manifest Parse(std::string_view json);
    std::string ToJson() const;

    /// The bundle in which the manifest at this asset path lies.
    static std::string BundleNameOf(std::string_view assetPath);
};

} // namespace QZFrame::AssetBundlesTool
