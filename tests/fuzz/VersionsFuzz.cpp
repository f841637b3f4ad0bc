// A downloaded version file and data file, through the cache's checks, the virtual disk and the bundles on it.

#include "assets/AssetBundleConfig.h"
#include "assets/update/Cache.h"
#include "assets/versions/Versions.h"
#include "frame/GlobalData.h"
#include "fuzz/FuzzBytes.h"
#include "fuzz/Harness.h"

#include <fstream>
#include <sstream>
#include <unistd.h>

using namespace QZFrame::AssetBundlesTool;
namespace fs = std::filesystem;
using Fuzzing::Attempt;
using Fuzzing::FuzzBytes;

namespace
{

fs::path Folder()
{
    static const fs::path folder = fs::temp_directory_path() / ("qz-fuzz-versions-" + std::to_string(getpid()));
    return folder;
}

void Put(const fs::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
}

/// What a data file lists, and where, once it is loaded.
std::vector<std::tuple<std::string, int64_t, std::string>> Listing(const VDisk& disk)
{
    std::vector<std::tuple<std::string, int64_t, std::string>> listing;
    for (const VFile& file : disk.files)
        listing.emplace_back(file.Name, file.Len, file.Hash);
    return listing;
}

void Disk(const std::string& data)
{
    VDisk disk;
    const fs::path path = Folder() / "disk_res";
    Put(path, data);
    if (!Attempt([&] { disk.Load(path); }) || !disk.Exists())
        return;
    for (const VFile& file : disk.files)
    {
        QZ_FUZZ_REQUIRE(file.Offset >= 0 && file.Offset + file.Len <= static_cast<int64_t>(fs::file_size(path)));
        // Entries are found by the file-name part alone, so one in a folder is not.
        QZ_FUZZ_REQUIRE(disk.GetFile(file.Name) || fs::path(file.Name).has_parent_path());
    }

    // Rewritten in place, it must list the same files.
    const auto before = Listing(disk);
    if (!Attempt([&] { disk.Update(path, {}, disk.files); }))
        return;
    VDisk again;
    QZ_FUZZ_REQUIRE(Attempt([&] { again.Load(path); }));
    // A name listed twice is written twice, so only the listing is compared.
    QZ_FUZZ_REQUIRE(Listing(again) == before);
    again.DropDamaged();
}

/// The cache as the updater leaves it: the version file, the data file and what they list.
void ThroughCache(const std::string& versionFile, const std::string& data)
{
    fs::remove_all(Folder());
    fs::create_directories(Folder());
    Versions::Reset();

    if (Attempt([&] { Cache::CheckVersionFile(versionFile); }))
    {
        Put(Cache::VersionFile(), versionFile);
        Attempt([&] { Versions::LoadVersions(Cache::VersionFile(), true); });
    }
    Put(Cache::DataFile(), data);
    if (Cache::OpenDisk())
        for (const VFile& file : Versions::Disk.files)
        {
            Versions::IsNew(AssetBundleConfig::SavePath + file.Name, file.Len, file.Hash);
            Versions::LoadAssetBundleFromFile(AssetBundleConfig::SavePath + file.Name);
        }
    Attempt([&] { Versions::UpdateDisk(Cache::DataFile(), {}); });
    Cache::Delete();
    Versions::Reset();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzzing::Quiet();
    QZFrame::GlobalData::ProductName = "ludo";
    AssetBundleConfig::SavePath = Folder().string() + "/";
    fs::create_directories(Folder());
    std::atexit([] { fs::remove_all(Folder()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzBytes input(data, size);
    const size_t versionLength = input.Raw<uint16_t>();
    std::string rest = input.Rest();
    const std::string versionFile = rest.substr(0, std::min(versionLength, rest.size()));
    const std::string dataFile = rest.substr(versionFile.size());

    std::istringstream stream(versionFile);
    Attempt([&] { Versions::Parse(stream); });
    Disk(dataFile);
    ThroughCache(versionFile, dataFile);
    return 0;
}
