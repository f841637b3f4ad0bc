/*
 * Hands server pushes to the match controller, or sets its state directly, and checks what the
 * shared GameInfo then holds. Handlers run as soon as a push is made, so most checks follow it at
 * once; Step is called only where the screen's pieces are checked too. The pushes are often
 * partial or name things that do not exist, since what the model keeps is as much the subject as
 * what it takes over.
 */
#include "MatchFixture.h"

#include "frame/FrameMsg.h"

namespace Ludo
{
namespace
{

using LudoController = MatchFixture;
using Points = std::vector<uint32_t>;

TEST_F(LudoController, AnnouncesOnlyTheStartAndTheEndOfAMatch)
{
    using namespace Pb::Ludo;
    // The number is the running total after the step, not its own share: GsMove and GsSettle leave
    // it at 1, the first GsReady makes it 2 and the repeated one adds nothing.
    const std::pair<LudoEnumGameState, int> steps[] = {{GsInvalid, 0}, {GsRoll, 1},  {GsMove, 1},
                                                       {GsSettle, 1},  {GsReady, 2}, {GsReady, 2}};
    for (const auto& [state, announced] : steps)
    {
        game.SetGameState(state);
        EXPECT_EQ(stateChanges, announced) << state;
    }
}

TEST_F(LudoController, KeepsWhatAPushLeavesOut)
{
    Snapshot(
        "Point { value: 4 } PointList: [6, 4] TimeOut { Second: 1700000000 MillSecond: 250 } " +
        Player(1, "Auto { value: true } Win { value: true } DiceSkinId { value: 10003 } " + Piece(2, "Normal", 9)));
    // An empty Win is still a set field, whose value defaults to false, so it clears isWin. Auto,
    // DiceSkinId, the points and the time are absent and stay, as does the cell of piece 2.
    Snapshot("LudoPlayerInfoList { " + Ids(1) + "Win {} LudoChessList { Id: 2 } " + Piece(3, "Special", 1) + "}");

    const auto player = game.SelfPlayer();
    EXPECT_TRUE(player->auto_);
    EXPECT_FALSE(player->isWin);
    EXPECT_EQ(player->diceSkinId, 10003u);
    EXPECT_EQ(player->GetChessInfo(2)->cell, (CellInfo{9, Pb::Ludo::Normal}));
    EXPECT_EQ(player->GetChessInfo(3)->cell, (CellInfo{1, Pb::Ludo::Special}));
    EXPECT_EQ(game.point, 4u);
    EXPECT_EQ(game.timeOut, 1'700'000'000'250);
    EXPECT_EQ(game.pointList, (Points{6, 4}));

    // A roll request has no PointList either, but here that empties the held points.
    AskToRoll(1);
    EXPECT_EQ(game.pointList, Points{});
}

TEST_F(LudoController, AMoveSpendsOneOfTheHeldPoints)
{
    // Leaving the base spends one 6. From 49 the way to Special 1 is 50, Special 0, Special 1,
    // which spends the 3.
    Snapshot("PointList: [6, 6, 3] " + Player(1, Piece(1, "Normal", 49)) + Player(2));
    Move(Ids(1) + Piece(2, "Normal", 0));
    EXPECT_EQ(game.pointList, (Points{6, 3}));
    Move(Ids(1) + Piece(1, "Special", 1));
    EXPECT_EQ(game.pointList, Points{6});
}

TEST_F(LudoController, SkipsPlayersPiecesAndCellsThatTheBoardDoesNotHave)
{
    Snapshot(Player(1, Piece(0, "Normal", 3) + Piece(5, "Special", 5) + Piece(2, "Normal", 20)) + Player(0) +
             Player(7) + Player(2));
    Step();
    Move(Ids(1) + Piece(2, "Normal", 4'000'000'000));
    Move(Ids(1) + Piece(2, "Special", 6));
    Move(Ids(1) + Piece(9, "Normal", 21));
    // The step to 21 would be valid, but the victim's player 3 is not in this match. The piece
    // stays on 20, so the whole move is dropped.
    Move(Ids(1) + Piece(2, "Normal", 21), Ids(3) + Piece(1, "BornArea", 0));
    Step(30);

    EXPECT_EQ(game.playerList.size(), 2u);
    EXPECT_EQ(Widget("ChessArea").ChildCount(), 8u);
    EXPECT_EQ(game.SelfPlayer()->GetChessInfo(2)->cell, (CellInfo{20, Pb::Ludo::Normal}));
}

TEST_F(LudoController, EndsTheModuleWhenTheLocalPlayerIsTheQuitter)
{
    std::vector<std::string> reasons;
    QZFrame::EventMgr::On(QZFrame::FrameMsg::EntryDispose,
                          [&](const std::string& reason) { reasons.push_back(reason); });
    Snapshot(Player(1) + Player(2));
    // The rival goes first: the single reason expected below shows that only the local player's
    // quitting ends the module.
    for (const uint32_t quitter : {2, 1})
        Push(&GameController::OnSyncPlayerQuitGame, "QuitPlayerInfo { " + Ids(quitter) + "QuitGame { value: true } }");

    EXPECT_EQ(reasons, std::vector<std::string>{"VexaQuitRoom"});
    EXPECT_TRUE(game.GetPlayerByPlayerId(2)->isQuitGame);
    EXPECT_FALSE(game.SelfPlayer()->isQuitGame);
}

} // namespace

} // namespace Ludo
