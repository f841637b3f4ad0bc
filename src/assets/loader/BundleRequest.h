#pragma once

#include "assets/loader/AssetRequest.h"
#include "engine/bundle/BundleLoad.h"
#include "engine/web/WebRequest.h"

#include <array>

namespace QZFrame::AssetBundlesTool
{

/// Opens the bundle at the path `name`, at once. While it is loaded, templates find its files by their names.
class BundleRequest : public AssetRequest
{
public:
    std::shared_ptr<Engine::Bundle> assetBundle() const { return std::dynamic_pointer_cast<Engine::Bundle>(asset); }

    void Load() override;
    void Unload() override;

    std::string assetBundleName;

protected:
    void FinishWithBundle(std::shared_ptr<Engine::Bundle> bundle, const std::string& ifMissing);
};

/// The same over the coming frames.
class BundleRequestAsync : public BundleRequest
{
public:
    void Load() override;
    void Unload() override;
    void LoadImmediate() override;

protected:
    void Advance() override;
    float PartialProgress() const override { return _request->Progress(); }

private:
    std::unique_ptr<Engine::BundleLoad> _request;
};

/// The same from the URL `name`.
class WebBundleRequest : public BundleRequest
{
public:
    void Load() override;
    void Unload() override;

    /// Below the save path.
    static constexpr const char* CacheFolder = "WebBundles";

    /// Keeps a copy in the cache, which serves for as long as `hash` stays the same.
    bool cache = false;
    std::array<uint8_t, 16> hash{};

protected:
    void Advance() override;
    float PartialProgress() const override { return _request->Progress(); }

private:
    std::string CachedCopy() const;

    std::unique_ptr<Engine::WebRequest> _request;
};

} // namespace QZFrame::AssetBundlesTool
