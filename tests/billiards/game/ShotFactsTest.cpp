/*
 * Feeds recorded contacts and pocketed balls to the shot classifier and compares the verdict with
 * a table of cases. A shot is described by the shooter's group, the number of balls left to play
 * and the two lists of balls. The target check at the end covers the same question before the
 * shot: which ball may be struck first.
 */
#include "billiards/game/rules/ShotFacts.h"

#include <gtest/gtest.h>

#include <vector>

namespace Billiards
{
namespace
{
using enum EnumBallType;
using enum EnumHitResult;

TEST(ShotFacts, ClassifiesEveryKindOfShotFromEitherSeat)
{
    struct Case
    {
        const char* What;
        EnumBallType Group;
        // Counts the shooter's own balls still to play plus the 8, as they stand after the shot. A
        // value of 1 therefore means that only the 8 is left, and 0 goes with an open table.
        int RemainBall;
        // Order matters here, because the first entry is the ball that decides whether the contact
        // was fair.
        std::vector<int> Touched;
        std::vector<int> Pocketed;
        EnumHitResult Result;
    };
    // Cases that differ in a single fact show which fact wins. With the 8 struck first and one
    // ball left, pocketing the 7 gives ShootEight, since that solid was still on the table when
    // the shot began. Pocketing the other group's 3 gives UnHoled, since the 8 really was due.
    const Case cases[] = {
        {"8 first, 8 and cue ball in", Solid, 1, {8}, {8, 0}, EightAndCueBallHoled},
        {"8 first and in, even early", Solid, 5, {8}, {8}, EightHoled},
        {"8 first, scratch", Solid, 1, {8}, {0}, CueBallHoled},
        {"8 first on an open table", None, 0, {8, 3}, {}, ShootEight},
        {"8 first, last own ball in", Solid, 1, {8}, {7}, ShootEight},
        {"8 first with a ball to go", Stripe, 2, {8}, {}, ShootEight},
        {"8 first when it is due", Stripe, 1, {8}, {3}, UnHoled},
        {"8 and cue ball in", Solid, 4, {2}, {0, 8}, EightAndCueBallHoled},
        {"scratch without contact", Solid, 4, {}, {0}, NoShotCueBalHoled},
        {"scratch outweighs a pot", Solid, 4, {2}, {2, 0}, CueBallHoled},
        {"no contact", None, 0, {}, {}, NoShot},
        {"own first, 8 in", Solid, 4, {2}, {2, 8}, EightHoled},
        {"own first, both groups in", Stripe, 4, {9, 1}, {1, 15}, Holed},
        {"own first, other's in", Stripe, 4, {15}, {7}, HoledOpponent},
        {"own first, nothing in", Solid, 4, {7}, {}, UnHoled},
        {"other's first, 8 in", Solid, 4, {9}, {8}, ShootOpponentEightHoled},
        {"other's first, own in", Solid, 4, {9, 2}, {2}, ShootOpponent},
        {"open, nothing in", None, 0, {1}, {}, UnHoled},
        {"open, 8 in", None, 0, {1}, {3, 8}, NoDecorEightHoled},
        {"open, any ball in", None, 0, {1}, {12}, Holed},
    };
    // The seat must not influence the verdict, so both seats expect the same result.
    for (const Case& shot : cases)
        for (const int pos : {0, 1})
        {
            const Shooter shooter{shot.Group, pos, shot.RemainBall};
            ShotFacts facts;
            for (const int ball : shot.Touched)
                facts.RecordContact(ball);
            for (const int ball : shot.Pocketed)
                facts.RecordPocketing(ball, shooter);
            // Comparing names rather than enum values makes a failure readable.
            EXPECT_EQ(NameOf(facts.Classify(shooter)), NameOf(shot.Result)) << shot.What << ", seat " << pos;
        }
}

TEST(ShotFacts, KnowsWhichBallMayBeHitFirst)
{
    // On an open table both groups may be struck, but not the 8.
    EXPECT_TRUE(IsLegalTarget(12, {None, 0, 0}));
    EXPECT_FALSE(IsLegalTarget(8, {None, 0, 0}));
    EXPECT_TRUE(IsLegalTarget(3, {Solid, 0, 8}));
    EXPECT_FALSE(IsLegalTarget(12, {Solid, 0, 8}));
    // With two left, one own ball still stands before the 8. With one left, the 8 is all that
    // remains.
    EXPECT_FALSE(IsLegalTarget(8, {Solid, 0, 2}));
    EXPECT_TRUE(IsLegalTarget(8, {Solid, 0, 1}));
    // A shooter whose group is already Black may strike the 8 whatever the count says.
    EXPECT_TRUE(IsLegalTarget(8, {Black, 0, 5}));
}
} // namespace
} // namespace Billiards
