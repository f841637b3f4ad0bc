/*
 * Walks the object trees depth first, parent before child, then sorts the gathered entries from
 * back to front. The tree index breaks ties, so equal entries keep the order of the walk.
 */
#include "engine/render/DrawOrder.h"

#include "engine/render/Visual.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <tuple>

namespace Engine
{

const std::vector<DrawOrder::Entry>& DrawOrder::Collect()
{
    _entries.clear();
    for (Object& root : Use<World>().Roots())
        Visit(root, 0);
    std::ranges::sort(_entries, {}, [](const Entry& entry) {
        // World objects have layer 0, so an overlay with a negative Order lies behind them and one
        // with Order 0 in front.
        return std::tuple(entry.layer, entry.isOverlay, entry.nearness, entry.treeIndex);
    });
    return _entries;
}

void DrawOrder::Visit(Object& object, float depth)
{
    if (!object.IsActive())
        return;
    if (const Overlay* overlay = object.Get<Overlay>())
    {
        if (overlay->IsRunning())
            _entries.push_back({&object, true, overlay->Order, 0, _entries.size()});
        return;
    }

    // Depths add up from the root; a total of 5 gives nearness -5 and sorts behind a total of 2.
    depth += object.LocalDepth();
    if (!object.Components().empty())
        _entries.push_back({&object, false, 0, -depth, _entries.size()});
    for (Object& child : object.Children())
        Visit(child, depth);
}

} // namespace Engine
