#pragma once

#include "ludo/game/LudoEvents.h"
#include "ludo/game/model/LudoPlayerInfo.h"

namespace Ludo
{

/// One moved piece, as copies from before and after the move.
struct ChessMoveInfo
{
    uint32_t playerId = 0;
    ChessInfo beforeInfo;
    ChessInfo nowInfo;
};

/// What one move, or one player's leaving, did to the board.
struct GameMoveResultArgs
{
    std::optional<ChessMoveInfo> moveInfo;
    std::vector<ChessMoveInfo> backList; ///< pieces sent back to their base, all of one player
};

/// Shared, for a walk keeps it until its last step.
using MoveResult = std::shared_ptr<const GameMoveResultArgs>;

/// One run of a frame animation.
struct GameMovieArgs
{
    uint32_t imageCount = 0;
    uint32_t skinId = 0;
    float time = 0; ///< seconds
    EnumMovieType type = EnumMovieType::None;
    PlayerPtr playerInfo;
};

struct GameRollResultArgs
{
    uint32_t playerId = 0;
    uint32_t point = 0;
    std::vector<uint32_t> pointList;
};

struct GameTipPlayer
{
    uint32_t playerId = 0;
    int64_t timeOut = 0;
    std::vector<uint32_t> pointList;
};

} // namespace Ludo
