/*
 * Keeps a hand-placed cue ball inside the cushions and tests whether a spot is clear of other
 * balls.
 */
#include "billiards/game/rules/CueBallPlacing.h"

#include "billiards/game/model/CGameData.h"
#include "billiards/game/rules/Rack.h"

#include <algorithm>

namespace Billiards::CueBallPlacing
{
using Engine::Vec2;

Vec2 Clamp(Vec2 spot, const Engine::Rect& cushions, bool isBreak, float tableHeight)
{
    // 0.275 in all, so a left cushion at x = -5 stops the centre at -4.725.
    constexpr float margin = CGameData::BallRadius + 0.1f;
    const float top = isBreak ? BreakSpot(tableHeight).y : cushions.max.y - margin;
    return {std::min(std::max(spot.x, cushions.min.x + margin), cushions.max.x - margin),
            std::min(std::max(spot.y, cushions.min.y + margin), top)};
}

bool IsFree(Vec2 spot, std::span<const Vec2> balls)
{
    constexpr float reach = 2 * CGameData::BallRadius;
    // The test is a square, stricter than a circle at its corners: an offset of (0.3, 0.3) is
    // refused although the centres are 0.42 apart and touching needs 0.35.
    return std::ranges::none_of(balls,
                                [&](Vec2 ball) { return Engine::Rect{ball - reach, ball + reach}.Contains(spot); });
}
} // namespace Billiards::CueBallPlacing
