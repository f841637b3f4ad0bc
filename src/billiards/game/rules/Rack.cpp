/*
 * Builds the starting layout: fifteen object balls in five rows, and the cue ball's spot on the
 * other side of the frame's origin. MakeRack fills the slots row by row from the apex.
 */
#include "billiards/game/rules/Rack.h"

#include "engine/core/Random.h"

#include <vector>

namespace Billiards
{
namespace
{
constexpr int Rows = 5;
constexpr size_t MiddleSlot = 4;
constexpr float Gap = 2 * CGameData::BallRadius;
constexpr float RowHeight = 0.8660254f; ///< Of an equilateral triangle with sides of 1.

int DrawFrom(std::vector<int>& pool)
{
    const auto drawn = pool.begin() + Engine::Random::Below(static_cast<int>(pool.size()));
    const int ballNum = *drawn;
    pool.erase(drawn);
    return ballNum;
}
} // namespace

Rack MakeRack(float tableHeight)
{
    const Engine::Vec2 apex(0, 0.156f * tableHeight);
    std::vector solids{2, 3, 4, 5, 6, 7};
    std::vector stripes{9, 10, 11, 12, 13, 14, 15};

    Rack rack;
    size_t slot = 0;
    for (int row = 0; row < Rows; ++row)
        for (int place = 0; place <= row; ++place, ++slot)
        {
            const auto depth = static_cast<float>(row);
            // Row 2, place 1 gives 2 / 2 - 1 = 0, so slot 4 lies straight behind the apex.
            rack[slot].Pos = apex + Engine::Vec2(depth / 2 - static_cast<float>(place), depth * RowHeight) * Gap;
            // Seven slots are odd, and six even ones remain besides the 1 and the 8, so both pools
            // come out exactly empty.
            if (slot == 0)
                rack[slot].BallNum = 1;
            else if (slot == MiddleSlot)
                rack[slot].BallNum = CGameData::BallBlack;
            else
                rack[slot].BallNum = DrawFrom(slot % 2 == 1 ? stripes : solids);
        }
    return rack;
}

Engine::Vec2 BreakSpot(float tableHeight)
{
    return {0, -0.25f * tableHeight};
}
} // namespace Billiards
