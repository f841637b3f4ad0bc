#pragma once

#include <cstdint>
#include <string_view>

// Groups, game states and shot results have the same numbers as their twins on the wire.

namespace Billiards
{
/// The group of a ball or of a player.
enum class EnumBallType : int32_t
{
    None,
    Stripe,
    Solid,
    White,
    Black,
};

enum class EnumBallState : int32_t
{
    Idle,
    Move,
    MoveEnd,
    InHole,
};

enum class EnumGameState : int32_t
{
    None,
    InitBall,
    ReadyToHit,
    FreeBallIdle,
    FreeBallMove,
    FreeBallPut,
    HitBall,
};

enum class EnumRuleType : int32_t
{
    NextPlayer,
    Continue,
    FreeBall,
};

enum class EnumHitResult : int32_t
{
    Holed,
    UnHoled,
    HoledOpponent,
    ShootEight,
    NoShoot, ///< The turn ran out.
    NoShot,  ///< The cue ball touched no ball.
    ShootOpponent,
    CueBallHoled,
    NoShotCueBalHoled,
    EightHoled,
    NoDecorEightHoled, ///< The 8 went in on an open table.
    ShootOpponentEightHoled,
    EightAndCueBallHoled,
};

enum class EnumGameTipsType : int32_t
{
    MyStartBall,
    YourRound,
    HitHalfBall, ///< Stripes were assigned.
    HitFullBall, ///< Solids were assigned.
    Foul,
    Win,
    Lose,
    Link, ///< A run of pots.
    MyFreeBall,
};

enum class EnumPosType : int32_t
{
    Pos1,
    Pos2,
};

enum class EnumCueType : int32_t
{
    Cue1,
    Cue2,
};

/// Whether this client reports a finished shot.
enum class EnumInputResultWithOfflinePlayer : int32_t
{
    Normal,      ///< Only its own.
    CanInput,    ///< Whoever shot: the server has asked for it.
    CannotInput, ///< None: it was in the background.
};

/// Solids and stripes are the groups that a player can be given.
constexpr bool IsPlayerGroup(EnumBallType type)
{
    return type == EnumBallType::Solid || type == EnumBallType::Stripe;
}

constexpr bool IsBallInHand(EnumGameState state)
{
    return state == EnumGameState::FreeBallIdle || state == EnumGameState::FreeBallMove;
}

/// Names for the log; "?" for a number that has none.
std::string_view NameOf(EnumBallType type);
std::string_view NameOf(EnumBallState state);
std::string_view NameOf(EnumRuleType rule);
std::string_view NameOf(EnumHitResult result);
} // namespace Billiards
