/*
 * Checks the rules that need no scene by calling plain functions with fixed numbers. The cases sit
 * on either side of a limit, such as just inside and just outside the distance between two balls.
 * Places are in table units, where a ball is 0.35 wide, and become whole numbers scaled by 100000
 * on the wire.
 */
#include "billiards/game/model/MBall.h"
#include "billiards/game/rules/BallUtility.h"
#include "billiards/game/rules/CueBallPlacing.h"
#include "billiards/game/rules/Rack.h"
#include "billiards/game/support/StringUtility.h"
#include "protocol/billiards/billiardsStructs.pb.h"

#include <gtest/gtest.h>

#include <set>

namespace Billiards
{
namespace
{
using Engine::Vec2;

// Stripes fill the seven odd slots, while the solids and the 8 share the eight even ones. The
// distance limit is a hair under a ball's width, so neighbours may touch but not overlap.
TEST(Rack, HoldsEveryBallOnceWithTheEightInTheMiddle)
{
    const Rack rack = MakeRack(8);

    std::set<int> numbers;
    for (size_t slot = 0; slot < rack.size(); ++slot)
    {
        numbers.insert(rack[slot].BallNum);
        EXPECT_EQ(BallUtility::BallNumToBallType(rack[slot].BallNum) == EnumBallType::Stripe, slot % 2 == 1);
        for (size_t other = 0; other < slot; ++other)
            EXPECT_GT(Engine::Distance(rack[slot].Pos, rack[other].Pos), 0.3499f);
    }
    EXPECT_EQ(numbers.size(), 15u);
    EXPECT_EQ(rack[0].BallNum, 1);
    EXPECT_EQ(rack[4].BallNum, 8);
    EXPECT_LT(Engine::Distance(rack[4].Pos, {0, 1.8542f}), 1e-3);
    EXPECT_GT(rack[1].Pos.x, 0);
}

TEST(CueBallPlacing, StaysOffTheCushionsAndBehindTheLineForTheBreak)
{
    // The cue ball's centre stays 0.275 inside each cushion: 2.5 - 0.275 = 2.225 and 4 - 0.275 =
    // 3.725. For the break, a place already behind the line is still held off the lower cushion.
    const Engine::Rect cushions{{-2.5f, -4}, {2.5f, 4}};
    EXPECT_LT(Engine::Distance(CueBallPlacing::Clamp({-3, 9}, cushions, false, 8), {-2.225f, 3.725f}), 1e-5);
    EXPECT_LT(Engine::Distance(CueBallPlacing::Clamp({3, -9}, cushions, true, 8), {2.225f, -3.725f}), 1e-5);

    // The line runs through the cue ball's spot in the rack, whatever the table's height.
    const std::pair<float, float> lines[] = {{6.8f, -1.7f}, {8, -2}, {9.7f, -2.425f}};
    for (const auto& [tableHeight, line] : lines)
    {
        // The line lies a quarter of the table's height below the middle, for example -6.8 / 4 =
        // -1.7. A place above it is pulled down to it with x unchanged, and one below it is left
        // alone.
        EXPECT_EQ(CueBallPlacing::Clamp({1, 0}, cushions, true, tableHeight), Vec2(1, line)) << tableHeight;
        EXPECT_EQ(CueBallPlacing::Clamp({1, line - 0.1f}, cushions, true, tableHeight), Vec2(1, line - 0.1f))
            << tableHeight;
    }
}

TEST(CueBallPlacing, RefusesASquareAroundEachBall)
{
    // The ball that blocks is second in the list, so a check that stopped at the first ball would
    // fail here.
    const Vec2 balls[] = {{2, 2}, {0, 0}};
    EXPECT_FALSE(CueBallPlacing::IsFree({0.34f, 0}, balls));
    EXPECT_TRUE(CueBallPlacing::IsFree({0.36f, 0}, balls));
    // This place is about 0.42 from the ball, further than its width, but both offsets are below
    // 0.35, so the square still refuses it.
    EXPECT_FALSE(CueBallPlacing::IsFree({0.3f, -0.3f}, balls));
}

TEST(MBall, IsCutTowardsZeroOnTheWireAndAlwaysCarriesItsRotation)
{
    // Scaled, x is -123456.7. Cutting towards zero gives -123456, where rounding down would give
    // -123457. The rotation is present although none was set.
    const Pb::Billiards::Ball wire = MBall::ConvertToPB({.Id = 9, .Pos = {-1.234567f, 0.5f}});

    EXPECT_EQ(wire.pos().x(), -123456);
    EXPECT_TRUE(wire.has_rot());
    EXPECT_EQ(MBall::FromPB(wire).Pos, Vec2(-1.23456f, 0.5f));
}

// Chinese characters and emoji count as two, letters as one. A character is kept while the count
// before it is below 12, so a wide one may end at 13: eleven letters and 七 stay whole, but a
// seventh Chinese character finds the count at 12 and is cut.
TEST(StringUtility, LimitForceKeepsWholeCharactersAndNeverOnlyDots)
{
    const std::pair<const char*, const char*> cases[] = {{"abcdefghijkl", "abcdefghijkl"},
                                                         {"abcdefghijklmn", "abcdefghijkl..."},
                                                         {"一二三四五六", "一二三四五六"},
                                                         {"一二三四五六七", "一二三四五六..."},
                                                         {"abcdefghijk七", "abcdefghijk七"},
                                                         {"a😀😀😀😀😀😀😀", "a😀😀😀😀😀😀..."},
                                                         {"??????x", "??????..."}};
    for (const auto& [name, shown] : cases)
        EXPECT_EQ(StringUtility::LimitForce(name, 12), shown);
}
} // namespace
} // namespace Billiards
