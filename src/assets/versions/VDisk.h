#pragma once

#include "assets/versions/VFile.h"

#include <array>
#include <filesystem>
#include <map>

namespace QZFrame::AssetBundlesTool
{

/// The virtual disk: one data file with a list of files and then their bytes, back to back. A "loose" file is one that
/// lies beside it. Failures are thrown, and a data file is never left half written.
class VDisk
{
public:
    /// In disk order.
    std::vector<VFile> files;
    /// The path of the data file.
    std::filesystem::path Name;

    bool Exists() const { return !files.empty(); }
    void AddFile(const VFile& file);
    void AddFile(const std::string& path, int64_t len, const std::string& hash);
    /// By the file-name part of `path`; the hash plays no part. Null when there is none.
    const VFile* GetFile(const std::filesystem::path& path, std::string_view hash = {}) const;

    /// False when there is no such file.
    bool Load(const std::filesystem::path& path);
    void Clear();
    void Reindex();
    /// Forgets the entries whose bytes do not have their hash.
    void DropDamaged();

    /// Rewrites a data file with the loose `newFiles`, which are then deleted, and those of its own `saveFiles` that
    /// they do not replace. This object is not changed.
    void Update(const std::filesystem::path& dataPath, const std::vector<VFile>& newFiles,
                const std::vector<VFile>& saveFiles);
    /// Writes the data file from loose files.
    void Save();

    void WriteFile(const std::filesystem::path& path, std::ostream& writer);
    void WriteStream(int64_t len, std::istream& stream, std::ostream& writer);

private:
    /// An entry with an `Offset` comes from the data file that is being replaced, any other from its loose file.
    void Write(const std::filesystem::path& dataPath, const std::vector<VFile>& entries);

    std::array<char, 4096> _buffers{};
    std::map<std::string, VFile> _data;
    /// Where the contents begin, and their length.
    int64_t _pos = 0;
    int64_t _len = 0;
};

} // namespace QZFrame::AssetBundlesTool
