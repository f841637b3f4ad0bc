/*
 * Plays turns of a running match and checks which shots are reported, what a new table or a rejoin
 * resets, and what the screen shows. The test acts as the server through pushes and as the local
 * player through gestures; frames have to be stepped or run until rest before a shot's outcome can
 * be read. TurnTest leaves its constructor with a match begun, a known layout down and the turn
 * with the local player, so a test spells out just its difference from that. RejoinTest starts no
 * match, because there the snapshot has to open the screen.
 */
#include "billiards/game/MatchTest.h"

#include "billiards/game/table/Ball.h"
#include "billiards/game/table/CueComponent.h"
#include "billiards/room/RoomController.h"
#include "engine/physics/Body.h"
#include "engine/scene/Object.h"

#include <gmock/gmock.h>

namespace Billiards
{
namespace
{
namespace Wire = Pb::Billiards;
using testing::ElementsAre;

class TurnTest : public MatchTest
{
protected:
    /// The 3 lies straight in for the right middle pocket.
    const Layout easyPot{{0, {0.2f, 0}}, {3, {1.2f, 0}}, {5, {-1, 2}}, {8, {0, 2}}, {12, {1, 2}}};

    // The match has to start before the layout goes down, since the table is there only
    // afterwards; RejoinTest has no table yet and therefore builds its snapshot in world units.
    TurnTest()
    {
        StartMatch();
        Lay(easyPot);
        GiveTurn(Me);
    }

    void AskForReport(int playerId)
    {
        Wire::SyncTipReport request;
        request.set_playerid(playerId);
        Push(Command::Billiard_Sync_Tip_Report, request);
    }

    void RivalShoots()
    {
        Wire::SyncHit hit;
        hit.set_playerid(Rival);
        // Played on easyPot, this strike holes a ball, which the test of the rival's shot relies
        // on.
        hit.mutable_cueinfo()->set_angle(9000000);
        hit.mutable_cueinfo()->set_power(10000);
        Push(Command::Billiard_Sync_Hit, hit);
    }

    void Rejoin(Wire::EnumBilliardsGameStep step)
    {
        auto info = WithTable<Wire::SyncGameInfo>(easyPot);
        for (const int id : {Me, Rival})
        {
            Wire::PlayerInfo& player = *info.add_infos();
            player.set_id(id);
            // The seat is the id's distance from Me, which puts the local player on seat 0.
            player.set_pos(id - Me);
        }
        info.set_masterid(Me);
        info.set_gamestep(step);
        // The countdown reads 12 five frames later, so the label cuts the milliseconds down to
        // whole seconds; rounding would give 13.
        info.set_remainingtime(12999);
        // Touching the field marks it as present in the message, with default values inside.
        info.mutable_cueinfo();
        Push(Command::Billiard_Sync_Game_Info, info);
        Step(5);
    }

    // The whole stretch passes as one long frame between pause and resume, so the countdown has to
    // catch up in one go.
    void SpendInBackground(double seconds)
    {
        runtime->SetPaused(true);
        runtime->Frame(seconds);
        runtime->SetPaused(false);
    }
};

TEST_F(TurnTest, AShotIsReportedOnceAndAgainOnRequest)
{
    GiveMeSolids();
    Aim({1, 0});
    Shoot(0.1f);
    RunUntilRest();
    EXPECT_THAT(Strip(0), ElementsAre(5));
    AskForReport(Me);

    const auto reports = TakeReports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].result(), Wire::Holed);
    // The 5, the 8 and the 12 are left of the four object balls; the cue ball is not counted among
    // them.
    EXPECT_EQ(reports[0].balls_size(), 3);
    EXPECT_EQ(reports[0].cueinfo().power(), 0);
    // Comparing the serialized bytes makes the repeat match in each field without naming them.
    EXPECT_EQ(reports[1].SerializeAsString(), reports[0].SerializeAsString());
}

TEST_F(TurnTest, BallsThatMoveWithoutAStrikeAreNoShot)
{
    // The ball is pushed directly, past Aim and Shoot, so there is movement but no strike, and
    // even a request yields no report.
    BallNo(0).Hit(0.05f, 180);
    RunUntilRest();
    AskForReport(Me);

    EXPECT_TRUE(TakeReports().empty());
}

TEST_F(TurnTest, TheRivalsShotIsReportedOnlyWhenTheServerAsks)
{
    GiveTurn(Rival);
    RivalShoots();
    Step(5);
    RunUntilRest();
    EXPECT_TRUE(TakeReports().empty());

    // The first strike has holed a ball, so the layout is put back to let the same strike succeed
    // again.
    Lay(easyPot);
    RivalShoots();
    Step(5);
    // The request arrives while the shot is under way; its report is expected once the balls rest.
    AskForReport(Rival);
    RivalShoots(); // A repeated strike is not played.
    RunUntilRest();
    EXPECT_EQ(TakeReports().at(0).result(), Wire::Holed);
}

TEST_F(TurnTest, ATableThatOvertakesTheStrikeCancelsIt)
{
    GiveTurn(Rival);
    RivalShoots();
    // No frame is stepped between the strike and this table, so the strike is still waiting when
    // the table arrives. Thirty frames later the cue ball must still lie where the table put it.
    Lay(easyPot);
    Step(30);

    EXPECT_LT(Engine::Distance(PlaceOf(0), easyPot.at(0)), 1e-4);
}

TEST_F(TurnTest, ARestoredTableRecomputesTheStripsAndTheRail)
{
    GiveMeSolids();
    Lay({{0, {0, 0}}, {8, {0, 2}}, {12, {1, 2}}});
    // No solid is left on the table, so the strip of the solids' player moves on to the 8.
    EXPECT_THAT(Strip(0), ElementsAre(8));
    EXPECT_THAT(Strip(1), ElementsAre(12));
    // Two of the fifteen object balls are on the table, which leaves 13 for the rail.
    EXPECT_EQ(RailCount(), 13u);

    // All sixteen balls stand in one column, 0.4 apart: ball 0 at -3 and ball 15 at 3.
    Layout full;
    for (int ballNum = 0; ballNum < 16; ++ballNum)
        full[ballNum] = {0, 0.4f * static_cast<float>(ballNum) - 3};
    Push(Command::Billiard_Sync_Restore, WithTable<Wire::SyncRestore>(full));

    EXPECT_THAT(Strip(0), ElementsAre(1, 2, 3, 4, 5, 6, 7));
    // The count is one above the seven balls of the strip because it includes the 8.
    EXPECT_EQ(Game().GameData.GetRemainBall(0), 8);
    EXPECT_EQ(RailCount(), 0u);
}

TEST_F(TurnTest, ARepeatedRackWithBadNumbersAddsNoBalls)
{
    Wire::SyncInit rack;
    *rack.mutable_cueball() = WithTable<Wire::SyncRestore>(easyPot).cueball();
    for (const int id : {3, 3, 0, 16, -1})
        (*rack.add_balls() = rack.cueball()).set_id(id);
    // The ids are a duplicate pair, the cue ball's own number, one past the last ball and a
    // negative one. The container must stay at sixteen balls, and the opening banner must not play
    // again.
    Push(Command::Billiard_Sync_Init, rack);

    EXPECT_EQ(Table().At("BallContainer").ChildCount(), 16u);
    EXPECT_FALSE(FindActive("VS"));
}

TEST_F(TurnTest, ARejoinAfterThePlacingLetsTheShooterShoot)
{
    GiveBallInHand(Me);
    Press({0, -1});
    // The finger is still down when the snapshot arrives and is lifted afterwards; that late
    // release must not keep the shooter from shooting.
    Rejoin(Wire::GameStepFreeBallPut);
    Release({0, -1});

    EXPECT_EQ(TextAt("LabCountDown"), "12");
    Aim({1, 0});
    Shoot(0.1f);
    RunUntilRest();
    EXPECT_EQ(TakeReports().at(0).result(), Wire::Holed);
}

TEST_F(TurnTest, AResumeTakesTheTimeAwayOffARunningCountdownOnly)
{
    SpendInBackground(10);
    // Showing 19 after ten seconds means that between 29 and 30 were left before the pause.
    EXPECT_EQ(TextAt("LabCountDown"), "19");
    // More time passes than is left, so the countdown has to stop at 0 and not go negative; the
    // cue then goes away.
    SpendInBackground(100);
    EXPECT_EQ(TextAt("LabCountDown"), "0");
    Step(5);
    EXPECT_FALSE(FindActive("Cue"));

    GiveTurn(Me);
    Shoot(0.1f);
    // The shot has ended the countdown, and a resume must neither bring it back nor return the
    // aim.
    SpendInBackground(1);
    EXPECT_FALSE(FindActive("LabCountDown"));
    EXPECT_FALSE(Game().CanAim());
}

TEST_F(TurnTest, TheGroupsBannerShowsTheOwnGroupAndThenWhoseTurnItIs)
{
    GiveTurn(Rival);
    GiveMeSolids();
    // The banner is still up after 96 frames and gone after 108, so at sixty frames a second it
    // ends between 1.6 and 1.8 seconds. The turn notice waits for that end.
    Step(96);
    EXPECT_TRUE(FindActive("Container/HitFullBall"));
    EXPECT_FALSE(FindActive("Other/YourRound"));

    Step(12);
    EXPECT_FALSE(FindActive("Container/HitFullBall"));
    EXPECT_TRUE(FindActive("Other/YourRound"));
}

TEST_F(TurnTest, TheFourthKeptTurnInARowShowsTheCombo)
{
    // Passing the turn to the rival breaks the row that the constructor's turn may have begun. The
    // next turn starts a new one, and the loop then keeps it four times, checking before each that
    // no combo shows yet.
    GiveTurn(Rival);
    GiveTurn(Me);
    for (int kept = 0; kept < 4; ++kept)
    {
        EXPECT_FALSE(FindActive("Container/Link"));
        GiveTurn(Me);
    }
    EXPECT_EQ(TextAt("Container/Link/LabNum"), "4");
}

/// A client that comes into a running match on its own turn: the snapshot opens its screen.
class RejoinTest : public MatchTest
{
protected:
    /// Places in world units, since the table is not there to convert them yet.
    static Wire::SyncGameInfo Snapshot(const std::optional<MCue>& cue)
    {
        Wire::SyncGameInfo info;
        for (const int id : {Me, Rival})
        {
            Wire::PlayerInfo& player = *info.add_infos();
            player.set_id(id);
            player.set_pos(id - Me);
        }
        info.set_masterid(Me);
        info.set_gamestep(Wire::GameStepReadyToHit);
        info.set_remainingtime(20000);
        *info.mutable_cueball() = MBall::ConvertToPB({.Id = 0, .Pos = {0, -1}});
        *info.add_balls() = MBall::ConvertToPB({.Id = 8, .Pos = {0, 1}});
        // Without a cue the field stays absent from the message, which differs from a cue sent
        // with default values.
        if (cue)
            *info.mutable_cueinfo() = MCue::ConvertToPB(*cue);
        return info;
    }

    static float CuePower() { return Table().At<CueComponent>("Cue").GetPower(); }
};

TEST_F(RejoinTest, TheSnapshotSetsTheShootersCueAndNothingTurnsItAfterwards)
{
    const struct
    {
        const char* cue;
        std::optional<MCue> sent;
        MCue shown;
    } cases[] = {
        {"the server's cue", MCue{.Angle = 30, .Power = 0.2f}, {.Angle = 30, .Power = 0.2f}},
        {"no cue", std::nullopt, {}},
    };
    // The first snapshot opens the screen; the second finds it open.
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.cue);
        // The second snapshot has no cue, so the cue must fall back to the defaults of MCue and
        // not keep the 30 and 0.2 of the first.
        Push(Command::Billiard_Sync_Game_Info, Snapshot(each.sent));
        EXPECT_NEAR(CueAngle(), each.shown.Angle, 1e-3);
        EXPECT_NEAR(CuePower(), each.shown.Power, 1e-5);

        // Thirty frames give the wheel time for its layout passes, which must neither turn the cue
        // nor send a selection to the server.
        Step(30);
        EXPECT_NEAR(CueAngle(), each.shown.Angle, 1e-3) << "a layout pass of the wheel is no step";
        EXPECT_TRUE(TakeSent<Wire::InputSelect>(Command::Billiard_Input_Select).empty());
    }
}
} // namespace
} // namespace Billiards
