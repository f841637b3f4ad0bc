#pragma once

namespace Ludo
{

/// Event keys for what the server has changed. A key without a comment carries no argument.
enum class EnumSocketEvent
{
    None,
    SyncGameState,
    SyncRoomInfo,
    SyncGameInfo,
    SyncPlayerRoll,
    SyncRollResult,
    SyncPlayerSelectChess,
    SyncMoveResult, ///< (MoveResult)
    SyncAutoState,
    SyncOffLineState,
    SyncPlayerRank,
    RespShopTempAndUserInfoUpdate,
    RespUserSkinSelectChange,
    RespRerollChange,
    SyncPlayerQuitGame, ///< (PlayerPtr quitter, MoveResult with its pieces as back moves)
};

/// Event keys through which the views tell each other what they have done.
enum class EnumUIEvent
{
    None,
    GameSelectChessEnd,
    GameEmitChessMoveEnd,   ///< (MoveResult), null for a flight back to the base
    GameEmitChessMoveStart, ///< (MoveResult), null for a flight back to the base
    PlayTickComboEffect,
    SpriteAnimationPlayEnd,
    PlayChessEndEffect, ///< (GameMovieArgs)
    GameRerollSelectChange,
    ShopSelectItemChange,
    DiceAnimationPlayEnd, ///< (GameMovieArgs)
};

/// The kinds of frame animation.
enum class EnumMovieType
{
    None,
    End,
    Dice,
};

} // namespace Ludo
