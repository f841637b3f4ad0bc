/*
 * Plays the local user's side of a turn with pointer events and checks both what the screen shows
 * and what the client sends. The fixture deals a match, lays four balls and gives the local user
 * the turn, so a test begins with the cue ball at the origin, ready to aim. Server messages are
 * pushed by hand, which lets a test stop between a shot and its echo. Taking sent commands empties
 * them, so a count covers only what was sent since the last take.
 */
#include "billiards/game/MatchTest.h"

#include "billiards/game/table/Ball.h"
#include "billiards/room/RoomController.h"
#include "engine/scene/Object.h"

#include <gmock/gmock.h>

#include <array>
#include <functional>

namespace Billiards
{
namespace
{
using Engine::Vec2;
namespace Wire = Pb::Billiards;

// Balls 3 and 12 lie one unit to either side of the cue ball and the 8 two units above it, which
// leaves the way down the table open. The match has to be started before balls can be laid, and
// the turn comes last so that the cue appears for this layout.
class AimTest : public MatchTest
{
protected:
    AimTest()
    {
        StartMatch();
        Lay({{0, {0, 0}}, {3, {1, 0}}, {12, {-1, 0}}, {8, {0, 2}}});
        GiveTurn(Me);
    }

    // The circle is read in world space and brought into the table's frame, so it can be compared
    // with the places used in layouts.
    static Vec2 GhostPlace() { return Table().ToLocal(FindActive("DrawCircle")->WorldPosition()); }

    // Press and release at the same place make a tap rather than a drag. The few frames afterwards
    // let the circle take its new look before it is read.
    bool IsRedAfterTapping(int ballNum)
    {
        Press(PlaceOf(ballNum));
        Release(PlaceOf(ballNum));
        Step(5);
        return FindActive("DrawCircle/Red") != nullptr;
    }
};

TEST_F(AimTest, ADragSendsTheBallAwayFromTheFinger)
{
    // The finger is above the ball, so the aim points straight down, which is angle 0. Angles grow
    // counterclockwise: right is 90, up is 180. No ball lies that way, hence no reflected line.
    Press({0, 1});
    EXPECT_NEAR(CueAngle(), 0, 0.01);
    EXPECT_LT(Engine::Distance(GhostPlace(), {0, -3.225f}), 1e-3);
    EXPECT_FALSE(FindActive("ReflectedLine"));

    // A finger at the lower right sends the ball to the upper left, direction (-1, 1), which is
    // 225 degrees.
    MoveTo({1, -1});
    Release({1, -1});
    EXPECT_NEAR(CueAngle(), 225, 0.01);

    Press({-2.2f, -2.2f}); // On the rail, where the cue lies.
    Release({-2.2f, -2.2f});
    EXPECT_NEAR(CueAngle(), 135, 0.01);

    // While this chat type is set, a press leaves the aim alone. The same press gave angle 0 at
    // the start of the test, so an unchanged 135 shows that it was ignored.
    RoomController::Instance().CurChatType = EnumChatType::Multiple;
    Press({0, 1});
    EXPECT_NEAR(CueAngle(), 135, 0.01);
}

TEST_F(AimTest, AFingerOnTheTableSendsOnlyInFramesInWhichItMoved)
{
    // Takes both kinds of message at once, so the pair also proves that a drag sends nothing of
    // the other kind.
    const auto takeAimsAndPlacings = [this] {
        return std::array{TakeSent<Wire::InputSelect>(Command::Billiard_Input_Select).size(),
                          TakeSent<Wire::InputCueBallMove>(Command::Billiard_Input_CueBall_Move).size()};
    };
    // Six aim changes in a row hold two thirds, wherever the count stood; every place of the cue ball goes out.
    const struct
    {
        const char* surface;
        std::function<void()> setUp;
        Vec2 from, to;
        std::array<size_t, 2> sentForSixMoves;
        std::function<void(Vec2 to)> followsTheFinger;
    } cases[] = {
        {"the cloth", [] {}, {0, 1}, {1, -1}, {2, 0}, [](Vec2) { EXPECT_NEAR(CueAngle(), 225, 0.01); }},
        {"the cue ball in hand",
         [this] { GiveBallInHand(Me); },
         {0, 0},
         {-1, -1},
         {0, 6},
         [](Vec2 to) {
             EXPECT_LT(Engine::Distance(Table().ToLocal(FindActive("FreeBall")->WorldPosition()), to), 1e-4);
         }},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.surface);
        each.setUp();
        Press(each.from);
        // Drops what the setup and the press themselves sent, so that the checks below see only
        // the held finger and the moves.
        TakeCommands();

        Step(60);
        EXPECT_THAT(TakeCommands(), testing::IsEmpty()) << "a finger held still";
        // The moves are even sixths of the way, and the last one lands exactly on the end point,
        // which the follow check relies on.
        for (int move = 1; move <= 6; ++move)
            MoveTo(each.from + (each.to - each.from) * (static_cast<float>(move) / 6));
        EXPECT_EQ(takeAimsAndPlacings(), each.sentForSixMoves);
        each.followsTheFinger(each.to);
        // An aim change that was held back must not be sent late once the finger rests.
        Step(60);
        EXPECT_THAT(TakeCommands(), testing::IsEmpty()) << "a finger that stopped";
        Release(each.to);
    }
}

TEST_F(AimTest, ATapOnABallAimsAtItAndWarnsOfAWrongOne)
{
    // No groups are given yet, so ball 3 is a fair target and the 8 is not.
    EXPECT_FALSE(IsRedAfterTapping(3));
    EXPECT_NEAR(CueAngle(), 90, 0.01);
    // The circle shows the cue ball's centre at contact, one ball width short of the target: 1 -
    // 0.35 = 0.65.
    EXPECT_LT(Engine::Distance(GhostPlace(), {0.65f, 0}), 1e-3);
    EXPECT_NEAR(FindActive("DrawLine")->LocalScale().x, 9.375, 0.01);
    EXPECT_TRUE(IsRedAfterTapping(8));

    GiveMeSolids();
    EXPECT_TRUE(IsRedAfterTapping(12));
    EXPECT_TRUE(IsRedAfterTapping(8));
    // Laying the table without balls 1 to 7 pockets the user's whole group, which makes the 8 the
    // right target.
    Lay({{0, {0, 0}}, {12, {-1, 0}}, {8, {0, 2}}});
    EXPECT_FALSE(IsRedAfterTapping(8));
}

TEST_F(AimTest, ABallThatTheCueBallRestsAgainstCountsOnlyWhenItIsInTheWay)
{
    // At 0.3499 ball 3 is just inside the contact distance of 0.35, so the two balls touch.
    Lay({{0, {0, 0}}, {3, {0.3499f, 0}}, {8, {-1.5f, 0}}});

    // Aiming into the touching ball leaves no room to roll, so the line has length zero, yet ball
    // 3 would still leave along the line of centres, straight to the right.
    Aim({1, 0.5f});
    EXPECT_EQ(FindActive("DrawLine")->LocalScale().x, 0);
    EXPECT_NEAR(FindActive("ReflectedLine")->LocalToWorld().y.x, 1, 1e-3);

    // Aimed away from ball 3, the cue ball must ignore it and reach the 8: -1.5 + 0.35 = -1.15.
    Aim({-1, 0});
    EXPECT_LT(Engine::Distance(GhostPlace(), {-1.15f, 0}), 1e-3);
}

TEST_F(AimTest, TheWheelTurnsTheCueByTenthsOfADegreeBothWays)
{
    const float start = CueAngle();
    // The 120 frames let the wheel finish turning before the angle is read. A drag of 100 pixels
    // may turn the cue by no more than two degrees.
    Drag("Angle", {0, 100}, 40);
    Step(120);
    const float turned = CueAngle() - start;
    EXPECT_GT(turned, 0.75f);
    EXPECT_LT(turned, 2);

    // Twice the distance the other way has to undo the first turn and go past it.
    Drag("Angle", {0, -200}, 80);
    EXPECT_LT(CueAngle(), start);
}

TEST_F(AimTest, OnlyAPullDownShootsAndOnlyOnTheOwnTurn)
{
    // An upward pull leaves the guide line up, so the user is still aiming. The single check for
    // sent hits below covers this pull and the one made on the rival's turn.
    Drag("Power", {0, 120});
    EXPECT_TRUE(FindActive("GuideLine"));
    GiveTurn(Rival);
    Drag("Power", {0, -120});
    EXPECT_TRUE(TakeSent<Wire::InputHit>(Command::Billiard_Input_Hit).empty());

    GiveTurn(Me);
    // The long pull gives the power 100000. The second pull comes before any echo and must not
    // send another hit.
    Drag("Power", {0, -600}, 20);
    Drag("Power", {0, -120});
    Step(30);
    const auto hits = TakeSent<Wire::InputHit>(Command::Billiard_Input_Hit);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].cueinfo().power(), 100000);
    EXPECT_LT(Engine::Length(PlaceOf(0)), 1e-4) << "nothing moves before the server's echo";
}

TEST_F(AimTest, BallInHandRefusesATakenSpotAndStaysOnTheTable)
{
    // The client reports the cue ball's place once as soon as it gets the ball in hand, before any
    // touch.
    GiveBallInHand(Me);
    EXPECT_TRUE(FindActive("Foul/MyFreeBall"));
    EXPECT_FALSE(FindActive("Cue"));
    EXPECT_EQ(TakeSent<Wire::InputCueBallMove>(Command::Billiard_Input_CueBall_Move).size(), 1u);

    // The release point is about 0.14 from ball 3, so the place is refused, nothing is sent and
    // the marker stays for another try.
    Press({0, -1});
    MoveTo({1.1f, 0.1f});
    Release({1.1f, 0.1f});
    EXPECT_TRUE(FindActive("FreeBall/CanNotPut"));
    EXPECT_TRUE(TakeSent<Wire::InputCueBallOver>(Command::Billiard_Input_CueBall_Over).empty());

    Press({0, -1});
    // The finger ends outside the playing area. The place is clamped to x = 1.62, which goes out
    // as 1.62 * 100000 = 162000.
    MoveTo({2.5f, 2});
    Release({2.5f, 2});
    Step(5);
    const auto placings = TakeSent<Wire::InputCueBallOver>(Command::Billiard_Input_CueBall_Over);
    ASSERT_EQ(placings.size(), 1u);
    EXPECT_NEAR(placings[0].pos().x(), 162000, 2);
    EXPECT_LT(Engine::Distance(PlaceOf(0), {1.62f, 2}), 1e-3);
    EXPECT_FALSE(FindActive("FreeBall"));
    EXPECT_TRUE(Game().CanAim());
}

TEST_F(AimTest, TheRivalsPlacingAndAimAreMirrored)
{
    GiveBallInHand(Rival);
    EXPECT_TRUE(FindActive("Foul/FreeBallOther"));

    Wire::SyncCueBallOver placing;
    placing.set_playerid(Rival);
    // Wire numbers are scaled by 100000: -50000 is -0.5, and the angle 4500000 is 45 degrees.
    placing.mutable_pos()->set_x(-50000);
    placing.mutable_pos()->set_y(-200000);
    Push(Command::Billiard_Sync_CueBall_Over, placing);
    Wire::SyncSelect aim;
    aim.set_playerid(Rival);
    aim.mutable_cueinfo()->set_angle(4500000);
    Push(Command::Billiard_Sync_Select, aim);
    // The local user's press during the rival's turn must not change the mirrored aim.
    Press({1, 1});

    EXPECT_LT(Engine::Distance(BallNo(0).Position(), {-0.5f, -2}), 1e-5);
    EXPECT_EQ(CueAngle(), 45);
    EXPECT_TRUE(FindActive("GuideLine"));
    EXPECT_FALSE(FindActive("FreeBall"));
}
} // namespace
} // namespace Billiards
