#pragma once

#include "billiards/game/model/CGameData.h"
#include "billiards/game/model/GameEnums.h"

namespace Billiards::BallUtility
{
constexpr bool IsObjectBall(int ballNum)
{
    return ballNum > CGameData::BallWhite && ballNum < CGameData::BallCount;
}

/// Any number that is no object ball's counts as the cue ball.
constexpr EnumBallType BallNumToBallType(int ballNum)
{
    if (!IsObjectBall(ballNum))
        return EnumBallType::White;
    if (ballNum == CGameData::BallBlack)
        return EnumBallType::Black;
    return ballNum < CGameData::BallBlack ? EnumBallType::Solid : EnumBallType::Stripe;
}
} // namespace Billiards::BallUtility
