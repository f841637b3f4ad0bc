/*
 * Runs real shots through the physics and checks where the balls go and what is reported to the
 * server. A shot is set up by laying the balls, giving the turn and aiming, then struck with Shoot
 * and followed until the balls rest. Reports are taken after a shot, so the next one starts with
 * none waiting. The last tests check the line for placing before the break and the camera's size
 * on different screens.
 */
#include "billiards/game/MatchTest.h"

#include "billiards/game/support/Utility.h"
#include "billiards/game/table/Ball.h"
#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace Billiards
{
namespace
{
using Engine::Vec2;

class TableTest : public MatchTest
{
protected:
    TableTest() { StartMatch(); }

    static Vec2 VelocityOf(int ballNum) { return BallNo(ballNum).GetObject().Require<Engine::Body>().Velocity(); }

    // The order is fixed: the aim is worked out from the cue ball's place, so the balls must be
    // laid first, and aiming works only once the user has the turn.
    void SetUpShot(const Layout& layout, Vec2 direction)
    {
        Lay(layout);
        GiveTurn(Me);
        Aim(direction);
    }
};

TEST_F(TableTest, TheObjectBallLeavesAlongTheDrawnLine)
{
    // A fixed seed makes the sixty shots the same in every run, so a shot number in a failure can
    // be played again.
    Engine::Random::Seed(7);
    for (int shot = 0; shot < 60; ++shot)
    {
        // Cuts of up to 70 degrees, from nearly touching to half a table away.
        const Vec2 direction = Utility::GetVector2ByAngle(Engine::Random::Between(-20, 20));
        const float cut = Engine::ToRadians(Engine::Random::Between(-70, 70));
        // Turns the shot's direction by the cut angle. This is the way the object ball should
        // leave.
        const Vec2 way = direction * std::cos(cut) + Vec2(direction.y, -direction.x) * std::sin(cut);
        const float run = shot % 3 == 0 ? Engine::Random::Between(0.03f, 0.3f) : Engine::Random::Between(0.3f, 2.5f);
        // Built backwards from the contact: the cue ball rolls the given run, and ball 3 stands
        // one ball width further along its way. With direction (0, 1), a run of 1 and no cut,
        // contact is at (0, -0.5) and ball 3 at (0, -0.15).
        SetUpShot({{0, {0, -1.5f}}, {3, Vec2(0, -1.5f) + direction * run + way * 0.35f}}, direction);

        const Engine::Object* line = FindActive("GuideLine/ReflectedLine");
        ASSERT_TRUE(line) << "shot " << shot;
        // Copied before the shot, because the guide line belongs to aiming and changes once the
        // cue ball is struck.
        const Vec2 drawn = line->LocalToWorld().y;
        Shoot(Engine::Random::Between(0.2f, 1));
        // Stops at the first frame in which ball 3 moves, before a cushion or another ball can
        // turn it.
        for (int frame = 0; frame < 200 && VelocityOf(3) == Vec2(0); ++frame)
            Step();

        // A ball that was never hit has no direction to compare, so the test ends here.
        ASSERT_NE(VelocityOf(3), Vec2(0)) << "shot " << shot;
        EXPECT_NEAR(Utility::SignedAngle(drawn, VelocityOf(3)), 0, 0.5) << "shot " << shot;
    }
}

TEST_F(TableTest, ABreakSpreadsTheRackAndNoBallEscapes)
{
    // Remembers the dealt places, because every break scatters the balls and the next one needs
    // the same rack again.
    Layout rack;
    for (int ballNum = 0; ballNum < 16; ++ballNum)
        rack[ballNum] = PlaceOf(ballNum);

    // The offset is the sideways part of a direction one unit long, so these breaks go from dead
    // straight to about three degrees off.
    for (const float offCentre : {0.0f, 0.012f, -0.03f, 0.055f})
    {
        SetUpShot(rack, {offCentre, 1});
        const Engine::Vec3 turnedBefore = BallNo(0).GetRotation();
        Shoot(1);
        // Checked in every frame, so a ball that leaves the table and comes back is caught too.
        // Pocketed balls have to stay inside these bounds as well.
        RunUntilRest([] {
            for (int ballNum = 0; ballNum < 16; ++ballNum)
                ASSERT_TRUE(Engine::Rect({-2.2f, -3.7f}, {2.2f, 3.7f}).Contains(PlaceOf(ballNum))) << ballNum;
        });

        // A ball counts as scattered once it lies more than two ball widths from its old place.
        // The cue ball is among the sixteen.
        const auto scattered = std::ranges::count_if(
            rack, [](const auto& ball) { return Engine::Distance(PlaceOf(ball.first), ball.second) > 0.7f; });
        EXPECT_GE(scattered, 9) << offCentre;
        EXPECT_NE(BallNo(0).GetRotation(), turnedBefore);
        EXPECT_EQ(TakeReports().size(), 1u);
    }
}

TEST_F(TableTest, EachPocketTakesABallSlowOrFast)
{
    // The order is the pocket numbering used in reports, from 1 at the upper left to 6 at the
    // lower right.
    const Vec2 pockets[] = {{-1.9f, 3.4f}, {1.9f, 3.4f}, {-1.9f, 0}, {1.9f, 0}, {-1.9f, -3.4f}, {1.9f, -3.4f}};
    uint32_t number = 0;
    for (const Vec2 pocket : pockets)
    {
        ++number;
        // Halving y flattens the way into the corners: (1.9, 3.4) is entered along (1.9, 1.7). The
        // middle pockets are entered straight from the side.
        const Vec2 direction = Engine::Normalized({pocket.x, pocket.y / 2});
        for (const float power : {0.08f, 1.0f})
        {
            // Both balls lie on the line into the pocket, 0.7 apart, so a straight hit is enough.
            SetUpShot({{0, pocket - direction * 1.6f}, {5, pocket - direction * 0.9f}}, direction);
            Shoot(power);
            RunUntilRest();

            const auto reports = TakeReports();
            ASSERT_EQ(reports.size(), 1u);
            // Laying only ball 5 pockets the other fourteen. The shot adds the fifteenth entry,
            // which is the last one, at index 14.
            ASSERT_EQ(reports[0].holedinfo_size(), 15) << "pocket " << number << ", power " << power;
            EXPECT_EQ(reports[0].holedinfo(14).id(), 5u);
            EXPECT_EQ(reports[0].holedinfo(14).hole(), number);
        }
    }
}

TEST_F(TableTest, ABallAlongTheCushionPassesTheMiddlePocketAndDropsInTheCorner)
{
    // The cue ball runs up the right cushion past the middle pocket, number 4, and must fall into
    // the upper right one, number 2. The 8 lies out of its way, so the shot touches no ball and is
    // reported as such.
    SetUpShot({{0, {1.724f, -2}}, {8, {0, 0}}}, {0, 1});
    Shoot(0.5f);
    RunUntilRest();

    EXPECT_TRUE(BallNo(0).IsInHole());
    EXPECT_EQ(BallNo(0).InHoleNum, 2);
    EXPECT_EQ(TakeReports().at(0).result(), Pb::Billiards::NoShotCueBalHoled);
}

TEST_F(TableTest, BallInHandBeforeTheBreakStartsOnTheCueBallsSpotAndGoesUpToItsLine)
{
    // Read before the marker moves. The spot's height is also the limit for placing before the
    // break.
    const Vec2 spot = PlaceOf(0);
    // The development server keeps the cue ball behind this line too.
    EXPECT_LT(Engine::Distance(Table().ToWorld(spot), {0, -2.02f}), 1e-4);
    const auto marker = [] { return Table().At("FreeBall").LocalPosition(); };

    GiveBallInHand(Me);
    EXPECT_LT(Engine::Distance(marker(), spot), 1e-5) << "the marker appears where the cue ball lies";
    Press({1, -3});
    // A tenth behind the line is allowed and kept as it is.
    MoveTo({1, spot.y - 0.1f});
    EXPECT_LT(Engine::Distance(marker(), {1, spot.y - 0.1f}), 1e-5);
    // Beyond the line only y is held back, while x still follows the finger.
    MoveTo({1, 0});
    EXPECT_LT(Engine::Distance(marker(), {1, spot.y}), 1e-5);
    Release({1, 0});

    const auto placings = TakeSent<Pb::Billiards::InputCueBallOver>(Command::Billiard_Input_CueBall_Over);
    ASSERT_EQ(placings.size(), 1u);
    // The wire carries world places, so y is -2.02 * 100000 even though the finger's places are in
    // the table's frame.
    EXPECT_NEAR(placings[0].pos().y(), -202'000, 2);
    EXPECT_LT(Engine::Distance(PlaceOf(0), {1, spot.y}), 1e-3);
}

TEST_F(TableTest, TheCameraKeepsItsWidthOnPhonesAndTheWholeTableOnTablets)
{
    // The second screen has the same width but is taller, so the half height grows by 2340 / 1920,
    // from 4.998 to 6.091, and the visible width stays the same. The third is wider for its
    // height, and the size stays at 4.998 so that the table is not cut off at its ends.
    const std::pair<Vec2, float> halfHeights[] = {
        {{1080, 1920}, 4.998f}, {{1080, 2340}, 6.091f}, {{1536, 2048}, 4.998f}};
    for (const auto& [screen, halfHeight] : halfHeights)
    {
        // The screen size is set before the camera is built and stepped, so that the camera adapts
        // to this screen and not the one before.
        Engine::Use<Engine::Platform>().ScreenSize = screen;
        const Engine::Object& eye = Make(R"(<Object name="Eye"><Camera/><GameCameraAdaption/></Object>)");
        Step();
        EXPECT_NEAR(eye.Require<Engine::Camera>().Size(), halfHeight, 1e-3);
    }
}
} // namespace
} // namespace Billiards
