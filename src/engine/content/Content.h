#pragma once

#include "engine/content/ContentPack.h"
#include "engine/core/Services.h"

namespace Engine
{

/// Finds assets. The built-in group "common" is always there, the current scene's group lies over it, and mounted
/// packs lie over both. Reached with `Use<Content>()`.
class Content
{
public:
    void Open(const std::filesystem::path& folder);
    /// Replaces the upper built-in group, and lets go of unused assets.
    void SelectGroup(const std::string& group);
    /// Until the next group is selected, `Find` passes over this one: its art must come from mounted packs.
    void HideGroupFromFind() { _isGroupHidden = true; }

    void Mount(std::shared_ptr<ContentPack> pack);
    void Unmount(const ContentPack& pack);

    /// A built-in asset by its path, such as "Prefabs/P_UILoading". Null when it is missing or of another type;
    /// throws when it is malformed.
    template <class T = Asset>
    std::shared_ptr<T> Load(std::string_view path)
    {
        return std::dynamic_pointer_cast<T>(LoadBuiltIn(path));
    }

    /// An asset by its bare name, from the topmost pack that has one; this is how templates name their pictures.
    /// One that is missing, malformed or of another type is logged once and gives null.
    template <class T>
    std::shared_ptr<T> Find(std::string_view name)
    {
        auto asset = std::dynamic_pointer_cast<T>(LoadByName(name));
        if (!asset)
            ReportMissing(name);
        return asset;
    }

    void ReleaseUnused();

private:
    std::shared_ptr<Asset> LoadBuiltIn(std::string_view path);
    std::shared_ptr<Asset> LoadByName(std::string_view name);
    static void ReportMissing(std::string_view name);
    /// Topmost first.
    std::vector<std::shared_ptr<ContentPack>> Packs() const;

    std::filesystem::path _folder;
    /// Both topmost first.
    std::vector<std::shared_ptr<ContentPack>> _builtIn;
    std::vector<std::shared_ptr<ContentPack>> _mounted;
    bool _isGroupHidden = false;
};

} // namespace Engine
