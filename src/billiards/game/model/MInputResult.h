#pragma once

#include "billiards/game/model/GameEnums.h"

#include <vector>

namespace Billiards
{
class Ball;

/// The report of a finished shot. The balls belong to the table scene, which lasts as long as the controller.
struct MInputResult
{
    std::vector<Ball*> TableBalls;
    Ball* WhiteBall = nullptr;
    std::vector<Ball*> HoleBalls; ///< Earliest first.
    int32_t Ring = 0;
    EnumHitResult HitResult = EnumHitResult::Holed;
    float Angle = 0;
    float Power = 0;
};
} // namespace Billiards
