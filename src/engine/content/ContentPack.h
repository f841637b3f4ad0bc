#pragma once

#include "engine/content/Asset.h"

#include <filesystem>
#include <map>
#include <string_view>
#include <vector>

namespace Engine
{

/// A set of content files, such as a folder or a bundle, with the assets already made from them.
class ContentPack
{
public:
    virtual ~ContentPack() = default;

    static std::shared_ptr<ContentPack> OpenFolder(const std::filesystem::path& folder);

    /// By path, with or without the extension. Null when there is no such file; throws when it is malformed.
    std::shared_ptr<Asset> Load(std::string_view path);
    /// The same by the file's name without folder and extension.
    std::shared_ptr<Asset> LoadByName(std::string_view name);

    /// Paths with "/" and with extensions.
    std::vector<std::string> Files() const;
    /// Lets go of the assets that nobody else holds.
    void ReleaseUnused();

protected:
    void AddFile(const std::string& file);
    virtual std::string Read(const std::string& file) = 0;

private:
    struct Entry
    {
        std::string file;
        std::shared_ptr<Asset> asset;
        bool loading = false;
    };
    using Index = std::map<std::string, size_t, std::less<>>;

    std::shared_ptr<Asset> Load(const Index& index, std::string_view key);

    std::vector<Entry> _entries;
    Index _byPath;
    Index _byName;
};

} // namespace Engine
