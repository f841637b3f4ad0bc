/*
 * Looks after the downloaded files below the save path. `OpenDisk` loads the packed disk and
 * removes loose files that it already holds, while `Delete` clears the disk and uses each version
 * file as a list of what to remove. Removal ignores errors, so files that are already gone do not
 * stop it.
 */
#include "assets/update/Cache.h"

#include "assets/AssetBundleConfig.h"
#include "assets/loader/BundleRequest.h"
#include "assets/versions/Versions.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "frame/GlobalData.h"

#include <fstream>
#include <sstream>

namespace QZFrame::AssetBundlesTool::Cache
{
namespace
{

namespace fs = std::filesystem;

fs::path PathOf(const std::string& name)
{
    return AssetBundleConfig::SavePath + name;
}

bool IsVersionFile(const fs::path& file)
{
    return file.native().ends_with("_ver");
}

void Remove(const fs::path& file)
{
    std::error_code ignored;
    fs::remove(file, ignored);
}

void DeleteListedBy(const fs::path& versionFile)
{
    std::ifstream stream(versionFile, std::ios::binary);
    for (const VFile& entry : Versions::Parse(stream).files)
    {
        Remove(PathOf(entry.Name));
        // A listed file may also lie in the same folder under its hash: `a/b` with hash `h`
        // removes both `a/b` and `a/h`.
        Remove(PathOf(entry.Name).replace_filename(entry.Hash));
    }
    // The list goes last; if parsing it throws, it stays in place.
    Remove(versionFile);
}

} // namespace

fs::path VersionFile()
{
    return PathOf(GlobalData::FileName());
}

fs::path DataFile()
{
    return PathOf(GlobalData::DataName());
}

// `Delete` removes whatever a version file lists, so a list that names another version file or the
// preferences is refused with an exception.
void CheckVersionFile(const std::string& bytes)
{
    std::istringstream stream(bytes);
    for (const VFile& entry : Versions::Parse(stream).files)
        if (IsVersionFile(entry.Name) || fs::path(entry.Name).filename() == Engine::Preferences::FileName)
            throw std::runtime_error("The version file lists " + entry.Name + ", which is no bundle");
}

bool OpenDisk()
{
    bool isThere = false;
    // If loading throws, `isThere` stays false, so the data file is removed and the caller is told
    // that there is no disk.
    if (!Engine::Guard([&] { isThere = Versions::LoadDisk(DataFile()); }))
        Remove(DataFile());
    if (!isThere)
        return false;

    // Damaged entries must go before the loop below, or a loose file could be deleted in favour of
    // a damaged packed one.
    if (Versions::VerifyBy == VerifyBy::Hash)
        Versions::Disk.DropDamaged();
    for (const auto& [name, entry] : Versions::UpdateData)
        if (const VFile* packed = Versions::Disk.GetFile(name); packed && packed->Matches(entry.Len, entry.Hash))
            Remove(PathOf(name));
    return true;
}

void Delete()
{
    Versions::Disk.Clear();
    std::error_code ignored;
    // The listing is gathered in full before the loop deletes from the same folder; a folder that
    // cannot be read gives an empty list.
    const std::vector<fs::path> files(fs::directory_iterator(AssetBundleConfig::SavePath, ignored), {});
    // Each version file has its own guard, so one that cannot be parsed does not keep the others
    // from being handled.
    for (const fs::path& file : files)
        if (IsVersionFile(file))
            Engine::Guard([&] { DeleteListedBy(file); });
    fs::remove_all(PathOf(WebBundleRequest::CacheFolder), ignored);
}

} // namespace QZFrame::AssetBundlesTool::Cache
