#pragma once

#include "assets/versions/VDisk.h"
#include "engine/bundle/BundleLoad.h"

namespace QZFrame::AssetBundlesTool
{

enum class VerifyBy
{
    /// The length alone.
    Size,
    /// The length and the CRC-32.
    Hash
};

/// The version file: a version number and a list of files, of which the first is the data file and the rest are
/// the bundles.
class Versions
{
public:
    static inline AssetBundlesTool::VerifyBy VerifyBy = VerifyBy::Hash;
    static inline VDisk Disk;
    /// By name: what the server lists, and what came with the app.
    static inline std::map<std::string, VFile> UpdateData;
    static inline std::map<std::string, VFile> BaseData;

    struct Contents
    {
        int32_t version = 0;
        std::vector<VFile> files;
    };
    /// Only reads. Throws when the file is short, damaged or unsafe.
    static Contents Parse(std::istream& stream);

    /// Fills `UpdateData` or `BaseData`, and creates the folders that the names need. Throws as `Parse` does.
    static std::vector<VFile> LoadVersions(const std::filesystem::path& filename, bool update);
    /// The version number; -1 when the file is missing or unreadable.
    static int LoadVersion(const std::filesystem::path& filename);

    /// Whether the file must be fetched.
    static bool IsNew(const std::filesystem::path& path, int64_t len, std::string_view hash);

    static bool LoadDisk(const std::filesystem::path& filename) { return Disk.Load(filename); }
    /// Rewrites the data file with the new files and the old ones that are still listed.
    static void UpdateDisk(const std::filesystem::path& savePath, const std::vector<VFile>& newFiles);

    /// From the plain file, or else from the virtual disk. Null when it cannot be opened.
    static std::shared_ptr<Engine::Bundle> LoadAssetBundleFromFile(const std::filesystem::path& url);
    static std::unique_ptr<Engine::BundleLoad> LoadAssetBundleFromFileAsync(const std::filesystem::path& url);

    /// Writes the data file and then the version file for the bundles of a folder.
    static void BuildVersions(const std::filesystem::path& outputPath, const std::vector<std::string>& bundles,
                              int version);

    /// The state in which a run begins.
    static void Reset();
};

} // namespace QZFrame::AssetBundlesTool
