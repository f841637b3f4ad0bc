#pragma once

#include "billiards/game/model/GameEnums.h"

#include <vector>

namespace Pb::Billiards
{
class HoledBallInfo;
}

namespace Billiards
{
class Ball;

/// A pocketed ball.
struct MHoledBall
{
    int32_t Id = 0;
    EnumBallType Type = EnumBallType::None;
    int32_t Hole = 0; ///< Pockets count from 1.
    int32_t Time = 0; ///< The low 32 bits of the milliseconds since 1970.

    static Pb::Billiards::HoledBallInfo ConvertToPB(const MHoledBall& holedBall);
    static MHoledBall FromPB(const Pb::Billiards::HoledBallInfo& holedBall);
    static MHoledBall FromBall(const Ball& ball);
    static std::vector<MHoledBall> FromBallList(const std::vector<Ball*>& balls);
};
} // namespace Billiards
