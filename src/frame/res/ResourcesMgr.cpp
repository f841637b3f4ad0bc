/*
 * Turns a logical name into an asset path by way of a JSON table and loads that asset from the
 * bundles or the built-in content, as `Type` says. The table is itself an asset, fetched by path
 * through the same `Load`, so reading it needs no look-up. It is then kept, so a later change of
 * `Type` alters the key format and the source of assets, but not the table.
 */
#include "frame/res/ResourcesMgr.h"

#include "engine/content/Content.h"
#include "engine/core/Services.h"
#include "frame/GlobalData.h"
#include "frame/log/QZLog.h"

#include <nlohmann/json.hpp>

namespace QZFrame
{

std::optional<std::string> ResourcesMgr::GetUrlByName(std::string_view name)
{
    if (!_jdPath)
        _jdPath = ReadPathTable();

    // In bundle mode the keys carry the product's name: for a product "Ludo", the name "Icon" is
    // sought as "Ludo_Icon".
    const auto found = Type == ResLoadType::AssetBundle
                           ? _jdPath->find(fmt::format("{}_{}", GlobalData::ProductName, name))
                           : _jdPath->find(name);
    return found == _jdPath->end() ? std::nullopt : std::optional(found->second);
}

std::shared_ptr<Engine::Asset> ResourcesMgr::LoadRes(std::string_view name)
{
    const std::string path = GetUrlByName(name).value_or("");
    // A name that the table maps to an empty path ends like an unknown one, with null and no
    // attempt to load.
    return path.empty() ? nullptr : Load(path);
}

ResourcesMgr::PathTable ResourcesMgr::ReadPathTable() const
{
    const std::string path = Type == ResLoadType::AssetBundle ? RequireBundles().PathTable() : "Config/ResourcesPath";
    // The cast gives null for an asset that is not text too, so the exception covers both cases.
    // After a throw `_jdPath` is still unset, and the next look-up reads the table again.
    const auto asset = std::dynamic_pointer_cast<Engine::TextAsset>(Load(path));
    if (!asset)
        throw std::runtime_error("The path table " + path + " is missing");
    return nlohmann::json::parse(asset->Text).get<PathTable>();
}

std::shared_ptr<Engine::Asset> ResourcesMgr::TryLoadRes(std::string_view name)
{
    try
    {
        return LoadRes(name);
    }
    catch (const std::exception& failure)
    {
        QZLog::Log(failure.what());
        return nullptr;
    }
}

std::shared_ptr<Engine::Asset> ResourcesMgr::Load(const std::string& path) const
{
    return Type == ResLoadType::AssetBundle ? RequireBundles().LoadAsset(path)
                                            : Engine::Use<Engine::Content>().Load(path);
}

BundleSource& ResourcesMgr::RequireBundles() const
{
    if (!Bundles)
        throw std::logic_error("The resource manager has no bundle loader");
    return *Bundles;
}

} // namespace QZFrame
