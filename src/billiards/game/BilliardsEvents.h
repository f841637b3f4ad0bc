#pragma once

#include <cstdint>

namespace Billiards
{
/// Events of the table scene and the HUD. The comments give each key's arguments.
enum class EnumEventUI : int32_t
{
    Common,
    GameComponentInitComplete, ///< Pooled arguments, no texts.
    AngleChange,               ///< float step, +1 or -1
    CueHitComplete,            ///< float power, float angle
    TableTouchStart,           ///< Vec2 world point
    TableTouchMove,            ///< Vec2 world point
    TableTouchEnd,             ///< Vec2 world point
    PowerValueChangeStart,
    PowerValueChange,    ///< float power
    PowerValueChangeEnd, ///< float power
    GameStart,           ///< bool, always true
    StartTurn,           ///< int seconds
    NextTurn,            ///< int seconds
    GameStateChange,     ///< EnumGameState new, EnumGameState previous
    ClickBall,           ///< Ball*
    BallInHole,          ///< int ball number
    InHole,              ///< Hole*
    WhiteBallCollision,  ///< int number of the ball that the cue ball touched
    VsAnimFinish,
    FreeBallPut,             ///< Vec2 world point
    PlayerCountDownComplete, ///< EnumPosType
    GameEnd,
    GameAgain,
    ConfirmBallColorType,
    BallMoveEnd,
    EffectRelease,
    UIRoomRefresh,
    UIChatMsgHeightRefresh,
};

/// Server pushes, raised once the router has copied them into the models.
enum class EnumEventNet : int32_t
{
    RefreshRoomInfo,
    RefreshGameReady, ///< Pooled arguments: the player id in decimal.
    RefreshPlayerQuit,
    GameStart,
    GameInit, ///< std::vector<MBall> object balls, MBall cue ball
    TipHit,   ///< Pb::Billiards::SyncTipHit
    Select,   ///< Pb::Billiards::SyncSelect
    Hit,      ///< Pb::Billiards::SyncHit
    HitResult,
    ConfirmBallType,
    TipFreeHit, ///< int seconds
    TipRestore,
    CueBallMove, ///< Vec2 world point, int player id
    CueBallOver, ///< Vec2 world point, int player id
    GameResult,
    RefreshGameInfo, ///< std::vector<MBall>, std::optional<MBall>, std::vector<MHoledBall>, std::optional<MCue>
    PlayerState,     ///< int user id, bool offline
};
} // namespace Billiards
