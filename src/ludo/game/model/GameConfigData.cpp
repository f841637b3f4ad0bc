/*
 * Turns places on the board into text keys and keeps their world positions under them. Writers and
 * readers must build the key alike, or a lookup falls back to zero.
 */
#include "ludo/game/model/GameConfigData.h"

#include "ludo/game/model/ChessInfo.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Ludo
{

std::string GameConfigData::GetCellKey(Pb::Ludo::LudoEnumCellType type, uint32_t playerId, uint32_t cellId)
{
    return fmt::format("{}_{}_{}", Pb::Ludo::LudoEnumCellType_Name(type), playerId, cellId);
}

std::string GameConfigData::GetCellKey(const CellInfo& cell, uint32_t playerId)
{
    // Safe and plain track cells share one form, so cell 8 is "Normal_0_8" for each type and
    // player.
    return cell.IsOnTrack() ? GetCellKey(Pb::Ludo::Normal, 0, cell.id) : GetCellKey(cell.type, playerId, cell.id);
}

void GameConfigData::AddCellPos(const std::string& key, Engine::Vec2 pos)
{
    if (!ChessPosDic.emplace(key, pos).second)
        throw std::invalid_argument("The board position " + key + " is already registered");
}

Engine::Vec2 GameConfigData::GetCellPosByKey(const std::string& key)
{
    const auto found = ChessPosDic.find(key);
    return found == ChessPosDic.end() ? Engine::Vec2{} : found->second;
}

Engine::Vec2 GameConfigData::GetCellPos(Pb::Ludo::LudoEnumCellType type, uint32_t playerId, uint32_t cellId)
{
    // The arguments are not normalised here, so a track cell needs type Normal and player 0.
    return GetCellPosByKey(GetCellKey(type, playerId, cellId));
}

uint32_t GameConfigData::GetNearlyEndId(uint32_t cellId)
{
    // The search needs the table in ascending order: 11 gives 11, 12 gives 24.
    const auto found = std::ranges::lower_bound(NormalIdEndAry, cellId);
    return found == NormalIdEndAry.end() ? NormalIdEndAry.back() : *found;
}

} // namespace Ludo
