/*
 * Tests the billiards rules and the bot that plays by them. The rule tests hand Judge a match, a
 * hit result and the list of balls down, then compare both the verdict and the changes Judge made
 * to the match. The bot tests take the shot or spot it chooses and work out with plain geometry
 * where the struck ball would go. OnLastSolid and OnEight serve both halves, so changing them
 * shifts expectations in several tests.
 */
#include "qzserver/billiards/Bot.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <gmock/gmock.h>

namespace QZServer::Billiards
{
namespace
{

using enum Pb::Billiards::BallType;
using enum Pb::Billiards::EnumHitResult;

const Match Racked;
const Match Open{.pocketed = {3}, .isRacked = false};
const Match OnLastSolid{.groups = {Solid, Stripe}, .pocketed = {1, 2, 3, 4, 5, 6}, .isRacked = false};
const Match OnEight{.groups = {Solid, Stripe}, .pocketed = {1, 2, 3, 4, 5, 6, 7}, .isRacked = false};

TEST(BilliardsRules, EachKindOfShotHasItsVerdict)
{
    // Next::Shot does not say whose shot it is: a legal pot and a miss share Legal and differ in
    // the expected turn. The flags after it are assignsGroups and restoresTable.
    constexpr Verdict Legal{Next::Shot}, Foul{Next::BallInHand}, TakenBack{Next::BallInHand, false, true};
    const struct
    {
        const char* name;
        Match match;
        HitResult result;
        // Holds the balls of this shot alone; the loop adds those that were down before.
        std::vector<int> potted;
        Verdict verdict;
        size_t turn;
        Group group;
    } cases[] = {
        {"a pot on the break leaves the table open", Racked, Holed, {3}, Legal, 0, None},
        {"the first new ball gives the group", Open, Holed, {12, 4}, {Next::Shot, true}, 0, Stripe},
        {"a pot with a scratch gives none", Open, CueBallHoled, {12}, Foul, 1, None},
        {"groups are given once", OnLastSolid, Holed, {9, 7}, Legal, 0, Solid},
        {"a miss", Open, UnHoled, {}, Legal, 1, None},
        {"only the rival's ball", OnLastSolid, HoledOpponent, {9}, Legal, 1, Solid},
        {"the rival's ball first", OnLastSolid, ShootOpponent, {7}, Foul, 1, Solid},
        {"the 8 first", OnLastSolid, ShootEight, {}, Foul, 1, Solid},
        {"nothing touched", Racked, NoShot, {}, Foul, 1, None},
        {"a scratch without a touch", Open, NoShotCueBalHoled, {}, Foul, 1, None},
        {"the 8 on an open table", Open, EightHoled, {8}, TakenBack, 1, None},
        {"the 8 one ball early", OnLastSolid, EightHoled, {9, 8}, TakenBack, 1, Solid},
        {"the 8 with a scratch", OnEight, EightAndCueBallHoled, {8}, TakenBack, 1, Solid},
        {"the 8 off the rival's ball", OnEight, ShootOpponentEightHoled, {8}, TakenBack, 1, Solid},
        {"the 8 last", OnEight, EightHoled, {8}, {Next::ShooterWins}, 0, Solid},
        {"the last ball and the 8 at once", OnLastSolid, EightHoled, {7, 8}, {Next::ShooterWins}, 0, Solid},
    };
    for (const auto& shot : cases)
    {
        SCOPED_TRACE(shot.name);
        // Judge writes to the match it is given, so it gets a copy and shot.match stays as it was
        // for the comparison below.
        Match match = shot.match;
        // Judge expects the balls from earlier shots too. For "the first new ball gives the group"
        // the list is {3, 12, 4}: the 3 was down already, so the 12 decides and the shooter gets
        // Stripe.
        std::vector<int> down = match.pocketed;
        down.insert(down.end(), shot.potted.begin(), shot.potted.end());
        EXPECT_EQ(Judge(match, shot.result, down), shot.verdict);
        EXPECT_EQ(match.turn, shot.turn);
        EXPECT_EQ(match.groups[0], shot.group);
        // A restored table forgets this shot's pots: with the 9 and the 8 potted too early, the
        // list goes back to 1 to 6.
        EXPECT_EQ(match.pocketed, shot.verdict.restoresTable ? shot.match.pocketed : down);
    }
}

TEST(BilliardsRules, TheBreakIsTheFirstShotThatTouchesTheRack)
{
    Match match;
    // Nothing is touched, so the rack still stands, but the turn passes to player 1. That player
    // pots the 3 on the break without getting a group, then the 4, which gives Solid and leaves
    // Stripe to player 0.
    Judge(match, NoShoot, {});
    EXPECT_FALSE(Judge(match, Holed, {3}).assignsGroups);
    EXPECT_TRUE(Judge(match, Holed, {3, 4}).assignsGroups);
    EXPECT_THAT(match.groups, testing::ElementsAre(Stripe, Solid));
}

Point HeadingOf(Shot shot)
{
    // Angles are in degrees: 0 points to negative y, 90 to positive x and 180 to positive y.
    return {std::sin(glm::radians(shot.angle)), -std::cos(glm::radians(shot.angle))};
}

/// Which way the ball leaves if the cue ball meets it; zero if it does not.
Point Departure(Point cueBall, Shot shot, Point ball)
{
    const Point heading = HeadingOf(shot);
    const double along = glm::dot(ball - cueBall, heading);
    const double aside = glm::distance(ball, cueBall + heading * along);
    // Turning away paths wider than two radii also keeps the square root below from going
    // negative.
    if (along < 0 || aside > 2 * BallRadius)
        return {};
    // Balls touch when their centres are two radii apart, so the cue ball stops before the point
    // nearest the ball. Hit dead centre, with aside 0, it travels along - 2 * BallRadius. The ball
    // then leaves on the line between the centres.
    const double travel = along - std::sqrt(4 * BallRadius * BallRadius - aside * aside);
    return glm::normalize(ball - (cueBall + heading * travel));
}

testing::AssertionResult Pots(Point cueBall, Shot shot, Point ball, const Pocket& pocket)
{
    // A cosine above 0.9999 allows an error of about 0.8 degrees. A shot that misses has a zero
    // departure, so its product is 0 and it fails.
    const double agreement = glm::dot(Departure(cueBall, shot, ball), glm::normalize(pocket.mouth - ball));
    return testing::AssertionResult(agreement > 0.9999) << "angle " << shot.angle;
}

TEST(BilliardsBot, TakesTheEasiestPotThatIsLegalAndClear)
{
    const Match twoLeft{.groups = {Solid, Stripe}, .pocketed = {1, 2, 3, 4, 5}, .isRacked = false};
    const Point cueBall{0.1, 0.5};
    Layout balls{{6, {1.3, 2.4}}, {7, {-1.1, -2.3}}, {Eight, {-1.5, 2.7}}, {9, {1.4, -0.2}}};
    EXPECT_TRUE(Pots(cueBall, ChooseShot(twoLeft, balls, cueBall), balls[6], Pockets[1]));
    EXPECT_TRUE(Pots(cueBall, ChooseShot(OnEight, balls, cueBall), balls[Eight], Pockets[0]));

    // The 10 stands first between the cue ball and the 6, then beyond the 6 on its way to the
    // pocket. In both places the 6 is no longer on, and the 7 has to be chosen.
    for (const Point blocker : {Point(0.7, 1.3), Point(1.65, 2.8)})
    {
        balls[10] = blocker;
        EXPECT_TRUE(Pots(cueBall, ChooseShot(twoLeft, balls, cueBall), balls[7], Pockets[4]));
    }
}

TEST(BilliardsBot, GoesRoundABallThatHidesItsOwn)
{
    const Point cueBall{0, -2};
    const Layout balls{{7, {0, 0}}, {9, {0, -1}}, {Eight, {1.5, 2.5}}};
    const Shot shot = ChooseShot(OnLastSolid, balls, cueBall);
    // The 9 is halfway to the 7, so a straight path within two radii of the 7 would pass within
    // one of the 9. Missing the 9 therefore rules out a direct hit on the 7.
    EXPECT_EQ(Departure(cueBall, shot, balls.at(9)), Point());
    EXPECT_GT(HeadingOf(shot).y, 0);
}

TEST(BilliardsBot, PlacesTheBallForAPotAndBehindTheLineForABreak)
{
    const Layout balls{{7, {1.2, 2.2}}, {9, {0.75, 1.6}}, {Eight, {-1, -1}}};
    const Point spot = ChooseSpot(OnLastSolid, balls);
    const Shot shot = ChooseShot(OnLastSolid, balls, spot);
    EXPECT_TRUE(std::ranges::any_of(Pockets,
                                    [&](const Pocket& pocket) { return bool(Pots(spot, shot, balls.at(7), pocket)); }));
    for (const auto& [number, place] : balls)
        EXPECT_GT(glm::distance(spot, place), 2 * BallRadius);

    Match broken = OnLastSolid;
    broken.isRacked = true;
    // The clients rack the cue ball here and let the ball in hand go no further up before the break.
    EXPECT_DOUBLE_EQ(BreakLine, -2.02);
    // A row across the foot of the table leaves free only the room between it and the line.
    Layout row;
    for (int number = 1; number <= 7; ++number)
        row[number] = {(number - 4) * 0.5, ClothMin.y + 0.65};
    for (const Layout& layout : {balls, row})
    {
        const Point breakSpot = ChooseSpot(broken, layout);
        EXPECT_LE(breakSpot.y, BreakLine);
        // This is stricter than the distance between centres: an offset of 1.5 radii on both axes
        // is 2.1 radii apart, yet fails.
        for (const auto& [number, place] : layout)
            EXPECT_GT(std::max(std::abs(breakSpot.x - place.x), std::abs(breakSpot.y - place.y)), 2 * BallRadius)
                << number;
    }
}

} // namespace
} // namespace QZServer::Billiards
