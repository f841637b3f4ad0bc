/*
 * Reads the manifest from JSON, checks it, and writes it back. `Parse` refuses deep nesting and
 * fractions while the parser still runs, then fills the structs and checks names and indices, so
 * dependencies and folders can be looked up without another range check. Failures are exceptions,
 * and `UnsafeName` sets a bad name apart from the rest.
 */
#include "assets/loader/Manifest.h"

#include "assets/AssetBundleConfig.h"
#include "assets/versions/VFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace QZFrame::AssetBundlesTool
{

// A key that the JSON lacks keeps the value of a default-built struct, such as 0 for `len`, so an
// absent field is no error.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AssetRef, name, bundle, dir)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BundleRef, name, id, deps, len, hash)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Manifest, activeVariants, dirs, assets, bundles)

namespace
{

using Json = nlohmann::json;

// The deepest valid value is a number in `deps`: the root is at depth 0, the `bundles` array at 1,
// a bundle at 2, its `deps` at 3 and the number at 4.
constexpr int DeepestNesting = 4;

/// Copying a deep value would exhaust the stack, and a fraction may not fit the integer that it is read into.
bool RequirePlain(int depth, Json::parse_event_t /*event*/, Json& value)
{
    if (depth > DeepestNesting || value.is_number_float())
        throw std::runtime_error("The manifest is malformed");
    return true;
}

void RequireSafe(const std::string& bundleName)
{
    if (!IsSafeName(bundleName))
        throw Manifest::UnsafeName("The manifest has an unsafe name");
}

void RequireIndex(int index, size_t count)
{
    if (index < 0 || static_cast<size_t>(index) >= count)
        throw std::runtime_error("The manifest has an index out of range");
}

} // namespace

Manifest Manifest::Parse(std::string_view json)
{
    auto manifest = Json::parse(json, RequirePlain).get<Manifest>();
    std::ranges::for_each(manifest.activeVariants, RequireSafe);
    for (const BundleRef& bundle : manifest.bundles)
    {
        RequireSafe(bundle.name);
        for (const int dependency : bundle.deps)
            RequireIndex(dependency, manifest.bundles.size());
    }
    for (const AssetRef& asset : manifest.assets)
        RequireIndex(asset.dir, manifest.dirs.size());
    return manifest;
}

std::string Manifest::ToJson() const
{
    return Json(*this).dump();
}

std::string Manifest::BundleNameOf(std::string_view assetPath)
{
    // The folder goes and the extension is replaced before the name is lowered, so
    // `Data/Main.json` becomes `main` with the configured extension.
    std::string name = std::filesystem::path(assetPath).filename().replace_extension(AssetBundleConfig::Extension);
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return name;
}

} // namespace QZFrame::AssetBundlesTool
