#pragma once

#include "ludo/game/model/ChessInfo.h"

#include <vector>

namespace Ludo
{

/// The cells on which a piece of this player steps on its way, the last being `now`. Empty if it has not moved.
std::vector<CellInfo> GetChessPath(const CellInfo& before, const CellInfo& now, uint32_t playerId);

} // namespace Ludo
