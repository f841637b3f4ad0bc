#pragma once

#include "engine/scene/Component.h"
#include "ludo/game/model/LudoPlayerInfo.h"

namespace Ludo
{

/// A component of a piece's object. It stores no cell: it reads the match's record, so it never lags behind it.
class ChessComponent : public Engine::Component
{
public:
    uint32_t chessId = 0;
    PlayerPtr playerInfo;

    /// The player must have this piece.
    virtual void InitData(uint32_t cId, PlayerPtr pInfo)
    {
        chessId = cId;
        playerInfo = std::move(pInfo);
    }

    const ChessInfo& Info() const { return *playerInfo->GetChessInfo(chessId); }
    /// The key of the place where the piece stands.
    std::string GetCellKey() const { return GameConfigData::GetCellKey(*Info().cell, playerInfo->playerId); }
};

} // namespace Ludo
