#pragma once

#include "billiards/game/model/GameEnums.h"
#include "engine/core/Math.h"

#include <vector>

namespace Pb::Billiards
{
class Ball;
}

namespace Billiards
{
class Ball;

/// A ball on the table.
struct MBall
{
    int32_t Id = 0;
    Engine::Vec2 Pos{0}; ///< World units.
    EnumBallType Type = EnumBallType::None;
    Engine::Vec3 Rotation{0}; ///< The sphere's Euler angles in degrees.

    static Pb::Billiards::Ball ConvertToPB(const MBall& ball);
    /// An absent position or rotation reads as zero.
    static MBall FromPB(const Pb::Billiards::Ball& ball);
    static MBall FromBall(const Ball& ball);
    static std::vector<MBall> FromBallList(const std::vector<Ball*>& balls);
};
} // namespace Billiards
