/*
 * Indexes a set of files by path and by bare name, and decodes each on first use. `AddFile` fills
 * the indexes, and `Load` resolves a key to an entry, whose asset is then kept and shared until
 * `ReleaseUnused` finds no other holder. Derived classes supply the bytes through `Read`; the one
 * here takes them from a folder.
 */
#include "engine/content/ContentPack.h"

#include "engine/platform/Files.h"

#include <stdexcept>
#include <utility>

namespace Engine
{
namespace
{

std::string_view FileName(std::string_view path)
{
    // Without a slash, `npos + 1` wraps to 0 and the whole path is the name.
    return path.substr(path.rfind('/') + 1);
}

std::string_view WithoutExtension(std::string_view path)
{
    const std::string_view name = FileName(path);
    // The dot is sought in the name alone, so one in a folder's name does no harm.
    // "Prefabs/P_UILoading.xml" keeps 23 - 15 + 11 = 19 characters; without a dot, the minimum
    // keeps the whole name.
    return path.substr(0, path.size() - name.size() + std::min(name.rfind('.'), name.size()));
}

class FolderPack final : public ContentPack
{
public:
    // The empty part adds a closing slash, so that cutting off the prefix leaves paths with no
    // slash in front.
    explicit FolderPack(const std::filesystem::path& folder) : _folder(folder / "")
    {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(_folder))
            if (entry.is_regular_file())
                AddFile(entry.path().native().substr(_folder.native().size()));
    }

private:
    std::string Read(const std::string& file) override { return ReadFile(_folder / file); }

    std::filesystem::path _folder;
};

} // namespace

std::shared_ptr<ContentPack> ContentPack::OpenFolder(const std::filesystem::path& folder)
{
    return std::make_shared<FolderPack>(folder);
}

void ContentPack::AddFile(const std::string& file)
{
    const std::string_view path = WithoutExtension(file);
    // `emplace` keeps the first holder of a key, so of "a.png" and "a.json" the one added first
    // answers to "a".
    _byPath.emplace(file, _entries.size());
    _byPath.emplace(path, _entries.size());
    _byName.emplace(FileName(path), _entries.size());
    _entries.push_back({file});
}

std::shared_ptr<Asset> ContentPack::Load(std::string_view path)
{
    return Load(_byPath, path);
}

std::shared_ptr<Asset> ContentPack::LoadByName(std::string_view name)
{
    return Load(_byName, name);
}

std::shared_ptr<Asset> ContentPack::Load(const Index& index, std::string_view key)
{
    const auto found = index.find(key);
    if (found == index.end())
        return nullptr;
    Entry& entry = _entries[found->second];
    if (entry.asset)
        return entry.asset;

    // Parsing a template can load others, so one that leads back to itself arrives here again
    // before its asset exists.
    if (std::exchange(entry.loading, true))
        throw std::runtime_error(entry.file + " uses itself");
    try
    {
        entry.asset = DecodeAsset(entry.file, Read(entry.file));
    }
    catch (...)
    {
        // Otherwise the next try would blame a loop instead of the real fault.
        entry.loading = false;
        throw;
    }
    entry.loading = false;
    if (entry.asset)
        entry.asset->Name = FileName(WithoutExtension(entry.file));
    return entry.asset;
}

std::vector<std::string> ContentPack::Files() const
{
    std::vector<std::string> files;
    for (const Entry& entry : _entries)
        files.push_back(entry.file);
    return files;
}

void ContentPack::ReleaseUnused()
{
    for (Entry& entry : _entries)
        if (entry.asset.use_count() == 1)
            entry.asset.reset();
}

} // namespace Engine
