/*
 * Reduces one shot to a single result. Contacts and pocketings are noted as they happen, and
 * Classify then weighs them in a fixed order: a potted cue ball, no contact, the 8 hit first, a
 * shooter without a group, and last the cases for a shooter with one. The facts only accumulate,
 * so each shot has to start from a fresh ShotFacts.
 */
#include "billiards/game/rules/ShotFacts.h"

#include "billiards/game/rules/BallUtility.h"

namespace Billiards
{
using enum EnumHitResult;

void ShotFacts::RecordContact(int ballNum)
{
    if (_firstHitBallNum == NoBall)
        _firstHitBallNum = ballNum;
}

void ShotFacts::RecordPocketing(int ballNum, const Shooter& shooter)
{
    if (_firstInHoleBallNum == NoBall)
        _firstInHoleBallNum = ballNum;

    if (ballNum == CGameData::BallWhite)
        _isWhiteBallInHole = true;
    else if (ballNum == CGameData::BallBlack)
        _isBallEightInHole = true;
    else
    {
        // For seat 0 an own ball sets entry 0, and any other gives 0 + 1 and sets entry 1. For
        // seat 1 the sum of 2 wraps back to entry 0.
        const bool own = BallUtility::BallNumToBallType(ballNum) == shooter.Group;
        _dictBallInHole[(own ? shooter.Pos : shooter.Pos + 1) % 2 != 0] = true;
    }
}

EnumHitResult ShotFacts::Classify(const Shooter& shooter) const
{
    if (_isWhiteBallInHole)
    {
        if (_isBallEightInHole)
            return EightAndCueBallHoled;
        return _firstHitBallNum == NoBall ? NoShotCueBalHoled : CueBallHoled;
    }
    if (_firstHitBallNum == NoBall)
        return NoShot;
    if (_firstHitBallNum == CGameData::BallBlack)
        return ClassifyEightFirst(shooter);

    if (shooter.Group == EnumBallType::None)
    {
        if (_firstInHoleBallNum == NoBall)
            return UnHoled;
        return _isBallEightInHole ? NoDecorEightHoled : Holed;
    }

    if (BallUtility::BallNumToBallType(_firstHitBallNum) != shooter.Group)
        return _isBallEightInHole ? ShootOpponentEightHoled : ShootOpponent;
    if (_isBallEightInHole)
        return EightHoled;
    if (IsOwnBallInHole(shooter))
        return Holed;
    return IsOtherBallInHole(shooter) ? HoledOpponent : UnHoled;
}

EnumHitResult ShotFacts::ClassifyEightFirst(const Shooter& shooter) const
{
    // Whether a potted 8 came too early is for the server to say.
    if (_isBallEightInHole)
        return EightHoled;
    // RemainBall includes the 8, so 1 means that only the 8 is left. An own ball that dropped in
    // this same shot shows that the group was not yet cleared when the cue ball struck.
    const bool wasOnTheEight =
        shooter.Group != EnumBallType::None && !IsOwnBallInHole(shooter) && shooter.RemainBall <= 1;
    return wasOnTheEight ? UnHoled : ShootEight;
}

bool IsLegalTarget(int ballNum, const Shooter& shooter)
{
    if (shooter.Group == EnumBallType::None)
        return ballNum != CGameData::BallBlack;
    if (ballNum == CGameData::BallBlack && IsPlayerGroup(shooter.Group))
        return shooter.RemainBall <= 1;
    return BallUtility::BallNumToBallType(ballNum) == shooter.Group;
}
} // namespace Billiards
