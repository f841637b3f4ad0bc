#pragma once

#include "engine/bundle/Bundle.h"

namespace Engine
{

/// Opens a bundle a slice at a time, so that no frame is held up. Whoever wants it calls `Advance` once a frame.
class BundleLoad
{
public:
    explicit BundleLoad(BundlePlace place) : _place(std::move(place)) {}

    /// Answers whether it is done.
    bool Advance();
    float Progress() const { return _progress; }
    /// Does what is left at once. Null as for `Bundle::Open`.
    std::shared_ptr<Bundle> Finish();

private:
    BundlePlace _place;
    std::shared_ptr<Bundle> _bundle;
    float _progress = 0;
};

/// The same for one asset of a bundle, by its file name. A damaged or malformed file is thrown.
class BundleAssetLoad
{
public:
    BundleAssetLoad(std::shared_ptr<Bundle> bundle, std::string file);
    ~BundleAssetLoad();

    bool Advance();
    float Progress() const;
    /// Null when the bundle has no such file.
    std::shared_ptr<Asset> Finish();

private:
    std::shared_ptr<Bundle> _bundle;
    std::string _file;
    /// Null when there is nothing to unpack.
    std::unique_ptr<Bundle::Unpacker> _unpacker;
};

} // namespace Engine
