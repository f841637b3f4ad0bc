#pragma once

#include "frame/BaseFrameComponent.h"
#include "frame/res/BundleSource.h"
#include "frame/res/ResLoadType.h"

#include <map>
#include <optional>
#include <string_view>

namespace QZFrame
{

/// Loads assets by their logical names, from the built-in content or from the bundles.
class ResourcesMgr : public FrameManager<ResourcesMgr>
{
public:
    /// The path table is read by the first look-up, in the mode of that moment.
    std::optional<std::string> GetUrlByName(std::string_view name);

    /// Null for an unknown name. Failures are thrown.
    std::shared_ptr<Engine::Asset> LoadRes(std::string_view name);

    /// Null for an unknown name, for another type of asset, and after a failure, which is logged.
    template <class T>
    std::shared_ptr<T> LoadRes(std::string_view name)
    {
        return std::dynamic_pointer_cast<T>(TryLoadRes(name));
    }

    /// By path, without the table. Failures are thrown.
    template <class T = Engine::Asset>
    std::shared_ptr<T> LoadResFullPath(const std::string& path)
    {
        return std::dynamic_pointer_cast<T>(Load(path));
    }

    ResLoadType Type = ResLoadType::AssetBundle;
    /// Set by the frame entry.
    std::shared_ptr<BundleSource> Bundles;

private:
    using PathTable = std::map<std::string, std::string, std::less<>>;

    PathTable ReadPathTable() const;
    std::shared_ptr<Engine::Asset> TryLoadRes(std::string_view name);
    std::shared_ptr<Engine::Asset> Load(const std::string& path) const;
    BundleSource& RequireBundles() const;

    std::optional<PathTable> _jdPath;
};

} // namespace QZFrame
