#pragma once

#include "billiards/game/model/GameEnums.h"

#include <array>

namespace Billiards
{
/// The player at the table.
struct Shooter
{
    EnumBallType Group = EnumBallType::None;
    int Pos = 0;        ///< Seat 0 or 1.
    int RemainBall = 0; ///< Balls left to pot, the 8 included.
};

/// What happened between a strike and the balls' rest.
class ShotFacts
{
public:
    static constexpr int NoBall = -1;

    /// The cue ball touched a ball. Only the first contact of a shot counts.
    void RecordContact(int ballNum);
    void RecordPocketing(int ballNum, const Shooter& shooter);

    EnumHitResult Classify(const Shooter& shooter) const;

    int FirstHitBallNum() const { return _firstHitBallNum; }
    int FirstInHoleBallNum() const { return _firstInHoleBallNum; }
    bool IsBallEightInHole() const { return _isBallEightInHole; }
    bool IsWhiteBallInHole() const { return _isWhiteBallInHole; }
    bool IsOwnBallInHole(const Shooter& shooter) const { return _dictBallInHole[shooter.Pos % 2 != 0]; }
    bool IsOtherBallInHole(const Shooter& shooter) const { return _dictBallInHole[shooter.Pos % 2 == 0]; }

private:
    EnumHitResult ClassifyEightFirst(const Shooter& shooter) const;

    int _firstHitBallNum = NoBall;
    bool _isBallEightInHole = false;
    std::array<bool, 2> _dictBallInHole{}; ///< By seat: a ball of that seat's group went in.
    bool _isWhiteBallInHole = false;
    int _firstInHoleBallNum = NoBall;
};

/// Whether the shooter may hit this ball first.
bool IsLegalTarget(int ballNum, const Shooter& shooter);
} // namespace Billiards
