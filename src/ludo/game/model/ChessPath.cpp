#include "ludo/game/model/ChessPath.h"

#include "ludo/game/model/GameConfigData.h"

namespace Ludo
{

std::vector<CellInfo> GetChessPath(const CellInfo& before, const CellInfo& now, uint32_t playerId)
{
    std::vector<CellInfo> path;
    const auto walk = [&path](const CellInfo& like, uint32_t first, uint32_t last) {
        for (uint32_t id = first; id <= last; ++id)
            path.push_back({id, like.IsOnTrack() ? Pb::Ludo::Normal : like.type});
    };

    if (before.type == Pb::Ludo::BornArea)
        return {{now.id, Pb::Ludo::Normal}};

    if (now.id >= before.id)
    {
        walk(before, before.id + 1, now.id);
        return path;
    }

    // Ids only fall where the track wraps and where a piece turns home. Only player 1 turns before the wrap.
    uint32_t last = GameConfigData::GetNearlyEndId(before.id);
    if (last == GameConfigData::NormalIdEndAry.back() && playerId != 1)
        last = GameConfigData::TrackLength - 1;
    walk(before, before.id + 1, last);
    walk(now, 0, now.id);
    return path;
}

} // namespace Ludo
