/*
 * Reads, checks and rewrites a data file. The stored list has no offsets: Load derives them from
 * the order and the lengths, so Write has to lay the bytes down in the order of the list. `files`
 * keeps that order, and `_data` finds an entry by name. Update and Save both end in Write, which
 * takes an entry from the old data file or from a loose one, as its `Offset` says.
 */
#include "assets/versions/VDisk.h"

#include "assets/versions/AssetBundleUtility.h"
#include "engine/platform/Files.h"
#include "frame/log/QZLog.h"

#include <algorithm>
#include <fstream>
#include <utility>

namespace QZFrame::AssetBundlesTool
{
namespace
{

namespace fs = std::filesystem;

std::vector<VFile> AsLoose(std::vector<VFile> files)
{
    for (VFile& file : files)
        file.Offset = -1;
    return files;
}

} // namespace

void VDisk::AddFile(const VFile& file)
{
    // A repeated name replaces the entry in `_data` but stands twice in `files`.
    _data[file.Name] = file;
    files.push_back(file);
}

void VDisk::AddFile(const std::string& path, int64_t len, const std::string& hash)
{
    AddFile({.Hash = hash, .Len = len, .Name = path});
}

const VFile* VDisk::GetFile(const fs::path& path, std::string_view /*hash*/) const
{
    const auto found = _data.find(path.filename());
    return found == _data.end() ? nullptr : &found->second;
}

bool VDisk::Load(const fs::path& path)
{
    if (!fs::exists(path))
        return false;
    Clear();
    Name = path;

    std::ifstream stream(path, std::ios::binary);
    for (VFile& file : Records::ReadList(stream))
    {
        file.Id = std::ssize(files);
        AddFile(file);
    }
    // The contents start where the list ends. With a list of 60 bytes and files of 100 and 50, the
    // offsets are 60 and 160, and the data file needs at least 210 bytes.
    _pos = stream.tellg();
    Reindex();
    if (std::cmp_greater(_pos + _len, fs::file_size(path)))
    {
        Clear();
        throw std::runtime_error(path.string() + " is shorter than the files that it lists");
    }
    return true;
}

void VDisk::Clear()
{
    _data.clear();
    files.clear();
}

void VDisk::Reindex()
{
    _len = 0;
    for (VFile& file : files)
    {
        file.Offset = _pos + _len;
        _len += file.Len;
        _data[file.Name] = file;
    }
}

void VDisk::DropDamaged()
{
    std::ifstream stream(Name, std::ios::binary);
    _data.clear();
    // Survivors keep their offsets although gaps may now lie between them; a Reindex afterwards
    // would point them at the wrong bytes. `exchange` empties `files` so that AddFile can refill
    // it.
    for (const VFile& file : std::exchange(files, {}))
        if (file.Matches(file.Len, AssetBundleUtility::GetCRC32Hash(stream.seekg(file.Offset), file.Len)))
            AddFile(file);
}

void VDisk::Update(const fs::path& dataPath, const std::vector<VFile>& newFiles, const std::vector<VFile>& saveFiles)
{
    std::vector<VFile> entries = AsLoose(newFiles);
    // These entries retain their offsets, which must therefore refer to the file at `dataPath`.
    for (const VFile& file : saveFiles)
        if (std::ranges::find(newFiles, file.Name, &VFile::Name) == newFiles.end())
            entries.push_back(file);
    Write(dataPath, entries);

    // Comes after Write, which reads the new bytes from these loose files; if it throws, they are
    // still there.
    for (const VFile& file : newFiles)
    {
        const fs::path loose = dataPath.parent_path() / file.Name;
        fs::remove(loose);
        QZLog::Log("[Assets] --- Delete:" + loose.string());
    }
}

void VDisk::Save()
{
    Write(Name, AsLoose(files));
}

void VDisk::Write(const fs::path& dataPath, const std::vector<VFile>& entries)
{
    std::ifstream old(dataPath, std::ios::binary);
    Engine::WriteFile(dataPath, [&](std::ostream& writer) {
        Records::WriteList(writer, entries);
        for (const VFile& file : entries)
        {
            const fs::path loose = dataPath.parent_path() / file.Name;
            // The list with its lengths is already written, so a loose file of another length
            // would shift the offsets of those after it.
            if (file.Offset >= 0)
                WriteStream(file.Len, old.seekg(file.Offset), writer);
            else if (std::cmp_equal(fs::file_size(loose), file.Len))
                WriteFile(loose, writer);
            else
                throw std::runtime_error(loose.string() + " does not have its listed length");
        }
    });
}

void VDisk::WriteFile(const fs::path& path, std::ostream& writer)
{
    std::ifstream stream(path, std::ios::binary);
    WriteStream(static_cast<int64_t>(fs::file_size(path)), stream, writer);
}

void VDisk::WriteStream(int64_t len, std::istream& stream, std::ostream& writer)
{
    while (len > 0)
    {
        // 10000 bytes go as 4096, 4096 and 1808.
        const int64_t step = std::min(len, std::ssize(_buffers));
        if (!stream.read(_buffers.data(), step) || !writer.write(_buffers.data(), step))
            throw std::runtime_error("Cannot copy a file into the virtual disk");
        len -= step;
    }
}

} // namespace QZFrame::AssetBundlesTool
