/*
 * Packs the planned bundles of all games into the folder of the first language, together with one
 * manifest that covers them all. Only then does each game get its version files, since these list
 * the manifest's size and hash too. Each language folder then receives the same files as links or
 * copies, and loses the game's bundles that are no longer listed. Contents are compared before
 * writing, so a second run with the same input leaves the bundles and version files of the first
 * folder as they are.
 */
#include "qzpack/Store.h"

#include "assets/AssetBundleConfig.h"
#include "assets/loader/Manifest.h"
#include "assets/versions/AssetBundleUtility.h"
#include "assets/versions/Versions.h"
#include "engine/platform/Files.h"
#include "qzpack/Plan.h"

#include <algorithm>
#include <fstream>

namespace QZPack
{
namespace
{

namespace fs = std::filesystem;
using namespace QZFrame::AssetBundlesTool;

/// Gives the bundle's entry for the version file.
VFile WriteBundle(const fs::path& file, const std::map<std::string, std::string>& contents)
{
    // Length and hash describe the packed bytes, so the entry is the same whether or not the file
    // had to be written.
    const std::string bytes = Engine::Bundle::Pack(contents);
    if (!exists(file) || Engine::ReadFile(file) != bytes)
        Engine::WriteFile(file, bytes);
    return {.Hash = AssetBundleUtility::GetCRC32Hash(bytes), .Len = std::ssize(bytes), .Name = file.filename()};
}

/// Writes the bundles and adds them to the manifest.
std::vector<VFile> WriteBundles(const fs::path& folder, const Plan& plan, Manifest& manifest)
{
    // Ids run on from game to game, in the order of the plan. If the first game has ten bundles,
    // with ids 0 to 9, the third bundle of the next gets 12. Taking the id from the position in
    // the plan lets a bundle refer to one that is not yet in the manifest. The name must be in the
    // plan.
    const auto firstId = std::ssize(manifest.bundles);
    const auto idOf = [&](const std::string& name) {
        return static_cast<int>(firstId + std::distance(plan.begin(), plan.find(name)));
    };

    std::vector<VFile> written;
    for (const auto& [name, bundle] : plan)
    {
        // The reference is good only until the next `emplace_back`, which may move the entries.
        const VFile& file = written.emplace_back(WriteBundle(folder / name, bundle.files));
        manifest.bundles.push_back({.name = name, .id = idOf(name), .len = file.Len, .hash = file.Hash});
        std::ranges::transform(bundle.dependencies, std::back_inserter(manifest.bundles.back().deps), idOf);
        for (const auto& [asset, bytes] : bundle.files)
            manifest.assets.push_back({asset, idOf(name), static_cast<int>(manifest.dirs.size())});
        // The assets above already refer to this folder by the size that `dirs` had before, so it
        // has to be added after them, once for each bundle.
        manifest.dirs.push_back(bundle.dir);
    }
    return written;
}

// The games share one manifest, so an asset path must lead to a single bundle. Two games that both
// have a scene called "Hall", for instance, would clash in the shared scene folder.
void RequireDistinctPaths(const Manifest& manifest)
{
    std::set<std::string> paths;
    for (const AssetRef& asset : manifest.assets)
        if (const std::string path = manifest.dirs[asset.dir] + "/" + asset.name; !paths.insert(path).second)
            throw std::runtime_error("Two games have " + path);
}

// The first entry of a version file is the data file, and the bundles follow in the order in which
// they were built, the manifest last. The test for an empty list must come before `subspan(1)` and
// `files[0]`, which need an entry.
bool AreVersionsCurrent(const fs::path& folder, const std::vector<VFile>& bundles, int version)
try
{
    std::ifstream stream(folder / AssetBundleConfig::FileName, std::ios::binary);
    const Versions::Contents old = Versions::Parse(stream);
    const auto isSame = [](const VFile& a, const VFile& b) { return a.Name == b.Name && a.Matches(b.Len, b.Hash); };
    return old.version == version && !old.files.empty() &&
           std::ranges::equal(std::span(old.files).subspan(1), bundles, isSame) &&
           !Versions::IsNew(folder / AssetBundleConfig::DataName, old.files[0].Len, old.files[0].Hash);
}
catch (const std::exception&)
{
    // A version file that cannot be parsed counts as out of date, so that it is built anew instead
    // of ending the run.
    return false;
}

/// No art differs by language, so the other folders are links to the files of the first, or copies if that fails.
void Mirror(const fs::path& from, const fs::path& to, const std::vector<std::string>& names)
{
    create_directories(to);
    for (const std::string& name : names)
    {
        // True for a link made by an earlier run, and for the first language, whose folder is both
        // source and target. A missing target only sets `failure` and goes on to be linked.
        std::error_code failure;
        if (equivalent(from / name, to / name, failure))
            continue;
        // The new file is made under another name and then renamed over the old one, so a reader
        // finds either the old or the new file, not half of one. A leftover from an interrupted
        // run is removed first, as it would make both the link and the copy fail.
        const fs::path aside = to / (name + ".new");
        remove(aside);
        create_hard_link(from / name, aside, failure);
        if (failure)
            copy_file(from / name, aside);
        rename(aside, to / name);
    }
}

// The names are collected before the first removal, because a directory iterator need not cope
// with changes to its folder. The prefix keeps the bundles of other games out of reach: for ludo,
// only names that begin with "ludo_" are considered.
void RemoveOldBundles(const fs::path& folder, const std::string& game, const std::vector<std::string>& names)
{
    for (const fs::path& file : std::vector<fs::path>(fs::directory_iterator(folder), {}))
        if (const std::string name = file.filename(); name.starts_with(game + "_") &&
                                                      name.ends_with(AssetBundleConfig::Extension) &&
                                                      std::ranges::count(names, name) == 0)
            remove(file);
}

} // namespace

void WriteStore(const fs::path& content, const fs::path& output, const std::vector<std::string>& games, int version)
{
    const auto folderOf = [&](int language) { return output / ToString(static_cast<QZFrame::LanguageType>(language)); };
    const fs::path first = folderOf(0);

    Manifest manifest;
    std::map<std::string, std::vector<VFile>> bundlesOf;
    // The set drops repeated names. With "ludo,ludo" the same paths would otherwise enter the
    // manifest twice and be refused below.
    for (const std::string& game : std::set(games.begin(), games.end()))
        bundlesOf[game] = WriteBundles(first, PlanGame(content, game), manifest);
    // Comes before the manifest and version files are written, so a clash leaves those untouched.
    RequireDistinctPaths(manifest);
    const fs::path manifestPath = AssetBundleConfig::ManifestAssetPath;
    const VFile manifestFile = WriteBundle(first / Manifest::BundleNameOf(manifestPath.native()),
                                           {{manifestPath.filename(), manifest.ToJson()}});

    // This needs a loop of its own, as the manifest is complete only after the last game has been
    // packed.
    for (auto& [game, bundles] : bundlesOf)
    {
        bundles.push_back(manifestFile);
        std::vector<std::string> names;
        std::ranges::transform(bundles, std::back_inserter(names), &VFile::Name);
        // Selects the game whose version and data file names are used below. `PlanGame` has left
        // it at the last game planned.
        AssetBundleConfig::SetBuildProduct(game);
        if (!AreVersionsCurrent(first, bundles, version))
            Versions::BuildVersions(first, names, version);

        // The version file comes last, so that it never lists what is not there yet.
        names.insert(names.end(), {AssetBundleConfig::DataName, AssetBundleConfig::FileName});
        for (int language = 0; language < QZFrame::LanguageCount; ++language)
        {
            Mirror(first, folderOf(language), names);
            RemoveOldBundles(folderOf(language), game, names);
        }
    }
}

} // namespace QZPack
