/*
 * Keeps in static tables what the server lists, what came with the app and what the virtual disk
 * holds, and decides from them whether to fetch a file and where to open a bundle. LoadVersions
 * and LoadDisk fill them, so they must come before IsNew and UpdateDisk. BuildVersions is the
 * other side, and makes the two files that those read.
 */
#include "assets/versions/Versions.h"

#include "assets/AssetBundleConfig.h"
#include "assets/versions/AssetBundleUtility.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "frame/GlobalData.h"
#include "frame/log/QZLog.h"

#include <fstream>
#include <utility>

namespace QZFrame::AssetBundlesTool
{
namespace
{

namespace fs = std::filesystem;

VFile Describe(const fs::path& folder, const std::string& name)
{
    return {.Hash = AssetBundleUtility::GetFileCRC32Hash(folder / name),
            .Len = static_cast<int64_t>(fs::file_size(folder / name)),
            .Name = name};
}

// A plain file wins over a packed one. When there is neither, the plain path is returned and it is
// left to the opening to fail. The error code keeps `exists` from throwing.
Engine::BundlePlace PlaceOf(const fs::path& url)
{
    std::error_code ignored;
    const VFile* packed = fs::exists(url, ignored) ? nullptr : Versions::Disk.GetFile(url);
    return packed ? Engine::BundlePlace{Versions::Disk.Name, packed->Offset, packed->Len} : Engine::BundlePlace{url};
}

} // namespace

Versions::Contents Versions::Parse(std::istream& stream)
{
    // Braces evaluate from left to right, so the version number is read before the list.
    return {Records::ReadInt32(stream), Records::ReadList(stream)};
}

std::vector<VFile> Versions::LoadVersions(const fs::path& filename, bool update)
{
    auto& data = update ? UpdateData : BaseData;
    // Cleared before parsing, so a file that throws leaves the table empty.
    data.clear();

    std::ifstream stream(filename, std::ios::binary);
    Contents contents = Parse(stream);
    QZLog::Log("[Assets] --- LoadVersions:{0}", contents.version);
    for (const VFile& file : contents.files)
    {
        data[file.Name] = file;
        QZLog::Log("[Assets] --- VersionName:" + file.Name);
        if (const fs::path folder = fs::path(file.Name).parent_path(); !folder.empty())
            fs::create_directories(filename.parent_path() / folder);
    }
    // A member is not moved implicitly; without `move` the list would be copied.
    return std::move(contents.files);
}

int Versions::LoadVersion(const fs::path& filename)
{
    int version = -1;
    Engine::Guard([&] {
        if (std::ifstream stream(filename, std::ios::binary); fs::exists(filename))
            version = Records::ReadInt32(stream);
    });
    return version;
}

// Goes from cheap to costly: the tables, then the length of the plain file, then a hash over all
// its bytes.
bool Versions::IsNew(const fs::path& path, int64_t len, std::string_view hash)
{
    // An entry of `BaseData` under `GlobalData::DataName()` counts as present whatever its length
    // and hash.
    if (const auto base = BaseData.find(path.filename()); base != BaseData.end())
        if (base->first == GlobalData::DataName() || base->second.Matches(len, hash))
            return false;
    if (const VFile* packed = Disk.GetFile(path); packed && packed->Matches(len, hash))
        return false;
    // `file_size` would throw for a missing file, so the type is tested first.
    if (!fs::is_regular_file(path) || std::cmp_not_equal(fs::file_size(path), len))
        return true;
    return VerifyBy == VerifyBy::Hash &&
           !AssetBundleUtility::VerifyCrc32Hash(AssetBundleUtility::GetFileCRC32Hash(path), hash);
}

void Versions::UpdateDisk(const fs::path& savePath, const std::vector<VFile>& newFiles)
{
    // A copy, since `Disk` goes on describing the old layout until it is loaded again. `savePath`
    // must be the file that it was loaded from, as the kept offsets point into it. With an empty
    // `UpdateData` nothing is kept.
    std::vector<VFile> kept = Disk.files;
    std::erase_if(kept, [](const VFile& file) { return !UpdateData.contains(file.Name); });
    Disk.Update(savePath, newFiles, kept);
}

std::shared_ptr<Engine::Bundle> Versions::LoadAssetBundleFromFile(const fs::path& url)
{
    return Engine::Bundle::Open(PlaceOf(url));
}

std::unique_ptr<Engine::BundleLoad> Versions::LoadAssetBundleFromFileAsync(const fs::path& url)
{
    return std::make_unique<Engine::BundleLoad>(PlaceOf(url));
}

void Versions::BuildVersions(const fs::path& outputPath, const std::vector<std::string>& bundles, int version)
{
    VDisk disk;
    for (const std::string& bundle : bundles)
        disk.AddFile(Describe(outputPath, bundle));
    disk.Name = outputPath / AssetBundleConfig::DataName;
    disk.Save();

    std::vector<VFile> files = disk.files;
    // Has to follow Save, which writes the bytes that this length and hash are taken from.
    files.insert(files.begin(), Describe(outputPath, AssetBundleConfig::DataName));
    Engine::WriteFile(outputPath / AssetBundleConfig::FileName, [&](std::ostream& writer) {
        Records::WriteInt32(writer, version);
        Records::WriteList(writer, files);
    });
}

void Versions::Reset()
{
    VerifyBy = VerifyBy::Hash;
    // Unlike Clear, this forgets the path as well.
    Disk = {};
    UpdateData.clear();
    BaseData.clear();
}

} // namespace QZFrame::AssetBundlesTool
