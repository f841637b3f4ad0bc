/*
 * Keeps the packs in search order and asks each in turn until one gives an asset. Loading by path
 * sees the built-in packs alone and lets errors through, while finding by name starts with the
 * mounted packs and turns errors into a log entry and null. `Open` must come before `SelectGroup`,
 * which relies on the common pack being last in `_builtIn`.
 */
#include "engine/content/Content.h"

#include "engine/core/Log.h"

namespace Engine
{
namespace
{

constexpr const char* CommonGroup = "common";

} // namespace

void Content::Open(const std::filesystem::path& folder)
{
    _folder = folder;
    _builtIn = {ContentPack::OpenFolder(folder / CommonGroup)};
}

void Content::SelectGroup(const std::string& group)
{
    _isGroupHidden = false;
    _builtIn = {_builtIn.back()};
    // Selecting the common group itself leaves it as the only built-in pack.
    if (group != CommonGroup)
        _builtIn.insert(_builtIn.begin(), ContentPack::OpenFolder(_folder / group));
    ReleaseUnused();
}

void Content::Mount(std::shared_ptr<ContentPack> pack)
{
    _mounted.insert(_mounted.begin(), std::move(pack));
}

void Content::Unmount(const ContentPack& pack)
{
    std::erase_if(_mounted, [&](const auto& mounted) { return mounted.get() == &pack; });
}

void Content::ReleaseUnused()
{
    for (const auto& pack : Packs())
        pack->ReleaseUnused();
}

std::shared_ptr<Asset> Content::LoadBuiltIn(std::string_view path)
{
    for (const auto& pack : _builtIn)
        if (auto asset = pack->Load(path))
            return asset;
    return nullptr;
}

std::shared_ptr<Asset> Content::LoadByName(std::string_view name)
{
    try
    {
        // With one built-in pack, the front one is the common pack, which must stay visible.
        const bool hidesGroup = _isGroupHidden && _builtIn.size() > 1;
        for (const auto& pack : Packs())
            if (!hidesGroup || pack != _builtIn.front())
                if (auto asset = pack->LoadByName(name))
                    return asset;
    }
    catch (const std::exception& failure)
    {
        // A malformed file ends the search, so one of the same name in a lower pack does not stand
        // in for it.
        Log::ErrorOnce(failure.what());
    }
    return nullptr;
}

void Content::ReportMissing(std::string_view name)
{
    Log::ErrorOnce("The asset \"" + std::string(name) + "\" is missing");
}

std::vector<std::shared_ptr<ContentPack>> Content::Packs() const
{
    auto packs = _mounted;
    packs.insert(packs.end(), _builtIn.begin(), _builtIn.end());
    return packs;
}

} // namespace Engine
