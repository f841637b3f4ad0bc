/*
 * Makes the components of each layer and the scenes of the content folder known to the engine.
 * Scenes are gathered in a sorted set before any is registered, because the order of registration
 * decides their build index and a directory lists its files in no fixed order.
 */
#include "module/Registry.h"

#include "assets/Components.h"
#include "billiards/Components.h"
#include "emoji/Components.h"
#include "engine/Components.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scenes.h"
#include "frame/Components.h"
#include "frame/entry/Components.h"
#include "host/Components.h"
#include "ludo/Components.h"

#include <algorithm>
#include <set>

namespace Module
{

void RegisterComponents()
{
    Engine::RegisterComponents();
    QZFrame::RegisterComponents();
    Flutter::RegisterComponents();
    EM_Emoji::RegisterComponents();
    QZFrame::AssetBundlesTool::RegisterComponents();
    QZFrame::RegisterEntryComponents();
    Billiards::RegisterComponents();
    Ludo::RegisterComponents();
}

void RegisterScenes()
{
    namespace fs = std::filesystem;
    // The position here is the rank: Boot 0, ludo 1, billiards 2. For another name `find` gives
    // the end, so it ranks 3 and sorts by name, then group.
    constexpr std::string_view first[] = {BootScene, "ludo", "billiards"};

    std::set<std::tuple<ptrdiff_t, std::string, std::string>> scenes;
    for (const fs::path& group : fs::directory_iterator(Engine::Use<Engine::Platform>().ContentFolder))
    {
        std::error_code hasNoScenes;
        // With the error code, a group without this folder yields an empty loop instead of an
        // exception.
        for (const fs::path& file : fs::directory_iterator(group / "Scenes", hasNoScenes))
        {
            const std::string name = file.stem();
            scenes.emplace(std::ranges::find(first, name) - first, name, group.filename());
        }
    }
    for (const auto& [rank, name, group] : scenes)
        Engine::Use<Engine::Scenes>().Register(name, group);
}

} // namespace Module
