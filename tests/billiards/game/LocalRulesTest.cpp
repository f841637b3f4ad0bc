/*
 * Plays whole turns of the two-player game on one device, where the client applies the rules
 * itself. The fixture takes the usual match setup, switches it to single mode and opens the screen
 * without dealing through the server. Pot then plays one full shot from placement to rest, and the
 * tests read the turn, the groups and the result from the player and result controllers.
 */
#include "billiards/game/MatchTest.h"

#include "billiards/game/model/CGameData.h"
#include "billiards/game/table/Ball.h"
#include "billiards/game/table/BallComponent.h"
#include "billiards/room/PlayerDataController.h"
#include "billiards/room/ResultController.h"
#include "engine/scene/Object.h"

namespace Billiards
{
namespace
{
// The single-mode flag is static, so it is set before the screen opens and cleared in the
// destructor. Left on, it would change the matches of tests that run later in the same process.
class LocalRulesTest : public MatchTest
{
protected:
    LocalRulesTest()
    {
        CGameData::IsSingle = true;
        for (int seat = 0; seat < 2; ++seat)
        {
            // The base fixture entered two network players, so their ids are replaced by the local
            // ones before the screen reads them.
            Players().PlayerDatas[seat]->PlayerId = CGameData::LocalPlayerIds[seat];
            Players().PlayerDatas[seat]->Icon = "T_Head_Player_" + std::to_string(seat + 1);
        }
        Game().OpenUI();
        Step(100);
        // Clears the first-hit state so that the pots below are not judged as a break.
        Game().GameData.IsFirstHit = false;
    }
    ~LocalRulesTest() override { CGameData::IsSingle = false; }

    static PlayerDataController& Players() { return PlayerDataController::Instance(); }

    /// Lines the ball up for the right middle pocket, and pots it.
    void Pot(int ballNum)
    {
        BallNo(0).SetLocalPosition({0.2f, 0});
        BallNo(ballNum).SetLocalPosition({1.2f, 0});
        // The balls were moved by hand, so the round's saved values are taken again after both are
        // in place. Saved earlier, they would describe another table.
        Table().At<BallComponent>("BallContainer").SaveLastRoundValue();
        Aim({1, 0});
        Drag("Power", {0, -40});
        Step(5);
        RunUntilRest();
        Step(5);
    }
};

TEST_F(LocalRulesTest, PottingAGroupAndThenTheEightWins)
{
    const int shooter = Players().CurPlayerId;
    // The first pot settles the groups, and each further stripe keeps the shooter at the table.
    // With all seven gone, the 8 is due.
    for (int ballNum = 9; ballNum <= 15; ++ballNum)
        Pot(ballNum);
    EXPECT_EQ(Players().CurPlayerId, shooter);
    EXPECT_EQ(Players().GetCurPlayerData()->BallType, EnumBallType::Stripe);
    EXPECT_EQ(Players().GetNoCurPlayerData()->BallType, EnumBallType::Solid);

    Pot(8);

    const MGameResult* winner = ResultController::Instance().GetData(1);
    ASSERT_TRUE(winner);
    EXPECT_EQ(winner->PlayerId, shooter);
    // Nothing is reported to the server in single mode, even for a winning shot.
    EXPECT_TRUE(TakeReports().empty());
}

TEST_F(LocalRulesTest, AnEarlyEightComesBackAndIsAFoulAsIsRunningOutOfTime)
{
    const int shooter = Players().CurPlayerId;
    // No ball of the shooter's has been potted yet, so the 8 returns to the table and the other
    // player gets the ball in hand.
    Pot(8);

    EXPECT_FALSE(BallNo(8).IsInHole());
    EXPECT_NE(Players().CurPlayerId, shooter);
    EXPECT_TRUE(FindActive("FreeBall"));
    EXPECT_EQ(TextAt("LabCountDown"), "45");

    // Sixty frames make one second, so 45 * 60 frames use up the countdown. The turn then goes
    // back to the first shooter, again with ball in hand.
    Step(45 * 60);
    EXPECT_EQ(Players().CurPlayerId, shooter);
    EXPECT_TRUE(FindActive("FreeBall"));
}
} // namespace
} // namespace Billiards
