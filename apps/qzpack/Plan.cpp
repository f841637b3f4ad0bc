/*
 * Works out in memory which bundles a game needs, and writes nothing. The game's path table
 * decides what is packed: each name in it is matched to a content file, and what the module has
 * built in is dropped. The rest is grouped into one bundle for each source folder. Once all names
 * have a bundle, the templates are searched for those names to find what each bundle depends on. A
 * last bundle holds a new path table, which leads from resource names to the packed assets.
 */
#include "qzpack/Plan.h"

#include "assets/AssetBundleConfig.h"
#include "engine/core/Parse.h"
#include "engine/platform/Files.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace QZPack
{
namespace
{

namespace fs = std::filesystem;
using QZFrame::AssetBundlesTool::AssetBundleConfig;

constexpr const char* Common = "common";

/// A content file that a resource name stands for.
struct Resource
{
    // Either `Common` or the game's name, which is also the folder below the content root.
    std::string group;
    /// Within the group.
    fs::path file;
};

/// What the module shows or reads before it has any bundle.
bool StaysBuiltIn(const Resource& resource, const std::string& game)
{
    // A game keeps just its scene and its language file. For the common group whole folders stay,
    // and also files directly in Prefabs: "Prefabs/Ask.xml" is built in, but
    // "Prefabs/Rows/Ask.xml" is packed.
    const std::string file = resource.file;
    if (resource.group == game)
        return file == "Scenes/" + game + ".xml" || file == "Config/" + game + "_Language.json";

    constexpr std::array folders{"Atlas/BaseLoading/", "Common/", "Config/", "Emoji/", "Fonts/", "Scenes/"};
    const bool isDialog = resource.file.parent_path() == "Prefabs";
    return isDialog || std::ranges::any_of(folders, [&](const char* folder) { return file.starts_with(folder); });
}

/// By resource name, as the game's built-in path table has them.
std::map<std::string, Resource> ListResources(const fs::path& content, const std::string& game)
{
    // The key has no extension, as the table's paths have none. The game's folder is read after
    // the common one, so its file wins where both have the same path.
    std::map<std::string, Resource> byPath;
    for (const std::string& group : {std::string(Common), game})
        for (const auto& entry : fs::recursive_directory_iterator(content / group))
            if (const fs::path file = entry.path().lexically_relative(content / group); entry.is_regular_file())
                byPath[fs::path(file).replace_extension()] = {group, file};

    std::map<std::string, Resource> resources;
    const auto table = nlohmann::json::parse(Engine::ReadFile(content / game / "Config/ResourcesPath.json"));
    for (const auto& [name, path] : table.items())
    {
        // This check comes before the built-in test, so a missing file stops the packing even if
        // it would not have been packed.
        const auto found = byPath.find(path);
        if (found == byPath.end())
            throw std::runtime_error("The content of " + game + " lacks " + name);
        if (!StaysBuiltIn(found->second, game))
            resources[name] = found->second;
    }
    return resources;
}

std::string BundleName(const std::string& game, const std::string& folder)
{
    // Folder "Atlas/Big Board" of ludo becomes "ludo_atlas_big_board" plus the extension. Folders
    // such as "A-B" and "A_B" end up with the same name, which `Add` refuses.
    std::string name = game + "_" + folder;
    for (char& letter : name)
        letter = std::isalnum(static_cast<unsigned char>(letter)) ? static_cast<char>(std::tolower(letter)) : '_';
    return name + AssetBundleConfig::Extension;
}

/// Gives the asset's path.
std::string Add(Plan& plan, const std::string& bundleName, const fs::path& assetPath, std::string bytes)
{
    // A new bundle has an empty `dir` and takes that of its first asset. Later assets must share
    // it, because a bundle records one folder for all its files. Two names for the same file just
    // store it again.
    PlannedBundle& bundle = plan[bundleName];
    if (!bundle.dir.empty() && bundle.dir != assetPath.parent_path())
        throw std::runtime_error("Two folders would both be packed as " + bundleName);
    bundle.dir = assetPath.parent_path();
    bundle.files[assetPath.filename()] = std::move(bytes);
    return assetPath;
}

/// A template names other resources in its attributes. Any word that is such a name counts.
void FindDependencies(Plan& plan, const std::map<std::string, std::string>& bundleOfResource)
{
    // The names here lack the game's prefix, and built-in resources are not among them, so they
    // add no dependency. The second pass closes the chains: if a needs b and b needs c, then a
    // gains c when b is the middle. The middle bundle must be the outer loop for one pass to cover
    // chains of any length.
    for (auto& [name, bundle] : plan)
        for (const auto& [file, bytes] : bundle.files)
            if (file.ends_with(".xml") || file.ends_with(".vexa"))
                for (const std::string_view word : Engine::Split(bytes, "\"' ,\t\r\n"))
                    if (const auto found = bundleOfResource.find(std::string(word)); found != bundleOfResource.end())
                        bundle.dependencies.insert(found->second);

    // The loader does not follow the dependencies of a dependency.
    for (const auto& [middleName, middle] : plan)
        for (auto& [name, bundle] : plan)
            if (name != middleName && bundle.dependencies.contains(middleName))
                bundle.dependencies.insert(middle.dependencies.begin(), middle.dependencies.end());
    // Templates often name resources of their own folder, and a cycle leads back as well, so a
    // bundle may by now list itself.
    for (auto& [name, bundle] : plan)
        bundle.dependencies.erase(name);
}

} // namespace

Plan PlanGame(const fs::path& content, const std::string& game)
{
    const fs::path root = fs::path("Assets") / AssetBundleConfig::AssetsFolderName / game;
    const fs::path mainScene = AssetBundleConfig::MainSceneName;

    Plan plan;
    std::map<std::string, std::string> bundleOfResource;
    nlohmann::json pathTable = nlohmann::json::object();
    for (const auto& [name, resource] : ListResources(content, game))
    {
        // Common files go to a "common" folder below the game's own. Each game thus packs its own
        // copy under its own path, and the files do not mix with the game's folder of the same
        // name.
        const fs::path file = resource.group == game ? resource.file : Common / resource.file;
        fs::path assetPath = root / file;
        // A scene's asset path moves to the shared scene folder and takes the main scene's
        // extension, while its bundle is still named after "Scenes". As all games use that folder,
        // their scene files need different names.
        if (file.parent_path() == "Scenes")
            assetPath = AssetBundleConfig::SceneSearchPath / file.filename().replace_extension(mainScene.extension());

        const std::string& bundle = bundleOfResource[name] = BundleName(game, file.parent_path());
        pathTable[game + "_" + name] =
            Add(plan, bundle, assetPath, Engine::ReadFile(content / resource.group / resource.file));
    }
    FindDependencies(plan, bundleOfResource);

    // The product must be set before the next line reads the path of the table, which differs from
    // game to game.
    AssetBundleConfig::SetBuildProduct(game);
    Add(plan, BundleName(game, "paths"), AssetBundleConfig::ResPathConfigPath, pathTable.dump(1));
    return plan;
}

} // namespace QZPack
