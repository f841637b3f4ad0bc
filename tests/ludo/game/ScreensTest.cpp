/*
 * Sends pushes to the controller with the screens open and checks what is shown: where pieces
 * stand, which widgets are active and what texts say. A push changes the model at once, while
 * walks, effects and closing take frames, so the number given to Step matters: a small one looks
 * into the middle of an animation, a large one past its end. Where no Step separates two pushes,
 * both are meant to fall into the same frame. Some popups are opened directly, with no match
 * behind them.
 */
#include "MatchFixture.h"

#include "engine/text/Text.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "frame/FrameMsg.h"
#include "host/FlutterEvent.h"
#include "host/FlutterRecords.h"
#include "ludo/game/pieces/ChessItem.h"
#include "ludo/game/screens/UIGameRank.h"
#include "ludo/game/screens/UIGameSelectPoint.h"
#include "ludo/game/screens/UILoading.h"
#include "ludo/game/screens/UIRerollTip.h"
#include "ludo/game/screens/UIToast.h"
#include "ludo/game/support/TextUtils.h"

namespace Ludo
{
namespace
{

using Engine::Vec2;
using QZFrame::QZEntry;

class LudoScreens : public MatchFixture
{
protected:
    // Finds a piece by the ids in its ChessItem, since stacking changes the order of the children.
    // With no match it throws, which fails the test, as a reference cannot be empty.
    static Engine::Object& PieceOf(uint32_t playerId, uint32_t chessId)
    {
        for (Engine::Object& piece : Widget("ChessArea").Children())
        {
            if (const auto& item = piece.Require<ChessItem>();
                item.playerInfo->playerId == playerId && item.chessId == chessId)
                return piece;
        }
        throw std::runtime_error("No such piece");
    }

    /// Whether the piece is drawn there, in board units from the board's centre.
    static testing::AssertionResult StandsAt(uint32_t playerId, uint32_t chessId, Vec2 place)
    {
        const Vec2 found = PieceOf(playerId, chessId).LocalPosition();
        return testing::AssertionResult(Engine::Distance(found, place) < 0.01f) << found.x << ", " << found.y;
    }
};

TEST_F(LudoScreens, ASnapshotCreatesPlacesAndTurnsWhatAnEarlierPushCouldNot)
{
    // Player 3 becomes the viewer and the board turns by its 26 cells. Its entry cell 26 is drawn
    // where cell 0 lies on an unturned board, and player 1's cell 8 where 8 - 26 + 52 = 34 lies,
    // at (5, 1).
    Session::User.userId = 103;
    AskToRoll(1);
    Step();
    Snapshot(Player(1, Piece(1, "SafeArea", 8)) + Player(3, Piece(1, "Normal", 26)));
    EXPECT_TRUE(StandsAt(3, 1, Vec2(-1, -6) * 47.0f));
    EXPECT_TRUE(StandsAt(1, 1, Vec2(5, 1) * 47.0f));

    // It also overrides a walk that is under way.
    Move(Ids(3) + Piece(1, "Normal", 31));
    // After 15 frames the five-cell walk is still under way. The 60 that follow the snapshot would
    // let it finish, so a piece on the first home cell proves that the walk was dropped.
    Step(15);
    Snapshot(Player(1) + Player(3, Piece(1, "Special", 0)));
    Step(60);
    EXPECT_TRUE(StandsAt(3, 1, Vec2(0, -6) * 47.0f));
}

TEST_F(LudoScreens, AMatchThatStartsInTheFrameInWhichTheLastEndedSurvivesItsCleanUp)
{
    Snapshot(Player(1) + Player(2) + Player(3) + Player(4));
    Step();
    Push(&GameController::OnSyncGameInfo, "GameInfo { State: GsReady }");
    // There is no Step after the end, so whatever the old match leaves for the next frame runs
    // when the new players are already in. Of the sixteen old pieces none may remain beside the
    // eight new ones.
    Snapshot(Player(1, Piece(1, "Normal", 0)) + Player(3));
    Step(2);

    EXPECT_TRUE(game.IsGamePlaying());
    EXPECT_EQ(Widget("ChessArea").ChildCount(), 8u);
    EXPECT_TRUE(StandsAt(1, 1, Vec2(-1, -6) * 47.0f));
}

TEST_F(LudoScreens, PiecesKeepToTheirCellsWhenTheScreenChangesShape)
{
    Snapshot(Player(1, Piece(1, "Normal", 0)) + Player(2));
    Step();
    runtime->Resize({600, 1500});
    Step(2);
    // The walk begins after the resize, so its cells must be worked out in the board's own units.
    // Player 2's piece has not moved and must still be at its base place.
    Move(Ids(1) + Piece(1, "Normal", 2));
    Step(30);
    EXPECT_TRUE(StandsAt(1, 1, Vec2(-1, -4) * 47.0f));
    EXPECT_TRUE(StandsAt(2, 2, {-161.5f, 261.5f}));
}

TEST_F(LudoScreens, AMatchThatBeganWhileWeWereAwayKeepsNothingOfTheLast)
{
    Snapshot(Player(1) + Player(2) + Player(3));
    Step();
    // The list holds user ids: 102 is player 2, whose head is Player1 here, while Player0 is the
    // viewer's own.
    QZEntry::Event->Emit(Flutter::FlutterEvent::SyncSpeakerList, std::vector<int32_t>{102});
    EXPECT_TRUE(FindActive("Player1/Widget/Head/SpeakAnim"));
    EXPECT_FALSE(FindActive("Player0/Widget/Head/SpeakAnim"));

    // No end was pushed. Player 2 is now a different user with a single piece and player 3 is
    // gone, so the speaking mark must go too and 4 + 1 pieces remain.
    Snapshot(Player(1) + "LudoPlayerInfoList { UserId: 555 PlayerId: 2 " + Piece(1, "Normal", 13) + "}");
    Step(2);
    EXPECT_FALSE(FindActive("SpeakAnim") || FindActive("Player2"));
    EXPECT_EQ(Widget("ChessArea").ChildCount(), 5u);
}

TEST_F(LudoScreens, OneTapChoosesOnceHoweverOftenTheServerAsked)
{
    int choices = 0;
    QZFrame::EventMgr::On(EnumUIEvent::GameSelectChessEnd, [&] { ++choices; });
    // The rival stands on the same cell, and another's leaving must not take the choice away.
    Snapshot(Player(1, Piece(1, "Normal", 8)) + Player(2, Piece(1, "Normal", 8)) + Player(3, Piece(1, "Normal", 30)));
    Step();
    // A handler added again with each request would report one tap twice. The second tap below
    // must find the choice already made.
    AskToChoose(1, "4, 4");
    AskToChoose(1, "4, 4");
    Push(&GameController::OnSyncPlayerQuitGame, "QuitPlayerInfo { " + Ids(3) + Piece(1, "BornArea", 0) + "}");
    Step(60);
    Tap(PieceOf(1, 1).At("ChessIcon"));
    Tap(PieceOf(1, 1).At("ChessIcon"));

    EXPECT_EQ(choices, 1);
    EXPECT_EQ(TakeErrors().size(), 1u) << "one request, which has no server to go to";
}

TEST_F(LudoScreens, StacksOwnPiecesOnTopAndTheRestByHeight)
{
    // Three pieces share cell 21, one row above cell 20. The own piece comes last in the stack and
    // gets the place for position 2 of 3, offset (8, -8).
    Snapshot(Player(1, Piece(1, "Normal", 21)) +
             Player(2, Piece(1, "Normal", 21) + Piece(2, "Normal", 20) + Piece(3, "Normal", 21)));
    Step();

    EXPECT_TRUE(StandsAt(2, 3, {-47 - 8, 5 * 47 - 8}));
    EXPECT_TRUE(StandsAt(1, 1, {-47 + 8, 5 * 47 - 8}));
    EXPECT_LT(PieceOf(2, 1).SiblingIndex(), PieceOf(1, 1).SiblingIndex());
    // The piece on the lower row is a later sibling than even the own piece above it, so it is
    // drawn over both.
    EXPECT_LT(PieceOf(1, 1).SiblingIndex(), PieceOf(2, 2).SiblingIndex());
}

TEST_F(LudoScreens, ASecondCaptureInARowShowsTheComboAndItsVictimFliesHomeAfterTheWalk)
{
    Snapshot(Player(1, Piece(1, "Normal", 1)) + Player(2, Piece(1, "Normal", 2) + Piece(2, "Normal", 4)));
    Step();
    const auto& banner = Widget("TickCombo").Require<Engine::Group>();
    // A first capture alone must not show the banner, even once its walk and flight are over.
    Move(Ids(1) + Piece(1, "Normal", 2), Ids(2) + Piece(1, "BornArea", 0));
    Step(70);
    EXPECT_EQ(banner.Alpha(), 0);

    Move(Ids(1) + Piece(1, "Normal", 4), Ids(2) + Piece(2, "BornArea", 1));
    // The mover is still on its way from 2 to 4, so the victim has to be waiting on cell 4. By
    // frame 70 it has flown to its base place.
    Step(15);
    EXPECT_TRUE(StandsAt(2, 2, Vec2(-1, -2) * 47.0f));
    Step(55);
    EXPECT_TRUE(StandsAt(2, 2, {-161.5f, 261.5f}));
    EXPECT_EQ(banner.Alpha(), 1);
}

TEST_F(LudoScreens, TheArrivalEffectDoesNotDrift)
{
    Snapshot(Player(1, Piece(1, "Special", 4) + Piece(2, "Special", 4)) + Player(2));
    Step();
    // Runs twice because an offset added to the effect's last position, and not to a fixed one,
    // would show only the second time.
    for (const uint32_t chessId : {1, 2})
    {
        Move(Ids(1) + Piece(chessId, "Special", 5));
        Step(20);
        EXPECT_TRUE(Widget("EndEffect").IsActive());
        EXPECT_EQ(Widget("EndEffect").LocalPosition(), Vec2(0, -10));
        Step(60);
        EXPECT_FALSE(Widget("EndEffect").IsActive());
    }
}

TEST_F(LudoScreens, ARestartedRingRunsForItsNewTime)
{
    Snapshot(Player(1) + Player(2));
    AskToRoll(2, 10);
    Step(60);
    AskToRoll(2, 1);
    // This is longer than the new second but far shorter than what was left of the first ten, so
    // the ring is empty only if it took the new time.
    Step(90);
    EXPECT_EQ(Widget("PlayerLayout/Player1/Widget/Head/TimeBar").Require<Engine::Image>().FillAmount(), 0);
}

TEST_F(LudoScreens, AThrowThatIsCutShortDoesNotTumbleOnAtTheNextTurn)
{
    Snapshot(Player(1) + Player(2));
    AskToRoll(2);
    Step();
    Push(&GameController::OnSyncRollResult, "GameInfo { MasterPId: 2 Point { value: 3 } PointList: [3] }");
    Step(10);
    EXPECT_TRUE(FindActive("Player1/Widget/Roll/DiceMc"));
    // The turn goes away and comes back without a frame in between, so the throw must be stopped
    // by the request itself and not by a later update.
    AskToRoll(1);
    AskToRoll(2);
    EXPECT_FALSE(FindActive("Player1/Widget/Roll/DiceMc"));
}

TEST_F(LudoScreens, ThePointPopupIsRebuiltForEachRequestAndStaysOnScreen)
{
    UIGameSelectPoint::ShowUI({1, 2}, 1, {0, 0});
    Step();
    // The first popup is still open. Three children below show that its two points were removed
    // and not added to. Near the left edge Select stays at the given x, and only Bg is shifted, by
    // 92.
    UIGameSelectPoint::ShowUI({3, 5, 6}, 2, {-340, 0});
    Step();

    EXPECT_EQ(FindActive("PointLayout")->ChildCount(), 3u);
    EXPECT_EQ(FindActive("Select")->LocalPosition(), Vec2(-340, 100));
    EXPECT_EQ(FindActive("Select/Bg")->LocalPosition().x, 92);
}

TEST_F(LudoScreens, TheResultListUsesAnEarlyRelationReplyAndOutlivesTheMatch)
{
    Snapshot(Player(1) + Player(2) + Player(3));
    // The ranks put player 3 first, then 1, then 2, which is the order of the rows. The viewer's
    // own row offers neither mark nor button.
    Push(&GameController::OnSyncGameEnd, "GameInfo { State: GsSettle " + Player(1, "UserRank { value: 2 }") +
                                             Player(2, "UserRank { value: 3 }") +
                                             Player(3, "UserRank { value: 1 } Score { value: 70 }") + "}");
    // The reply comes before the list has had a frame, and the match's data is cleaned right
    // after, so the list must keep both for itself.
    QZEntry::Event->Emit(Flutter::FlutterEvent::RespUserRelation,
                         std::vector<Flutter::FlutterUserRelation>{{101, false}, {102, false}, {103, true}});
    GameController::CleanGameData();
    Step(2);

    std::vector<std::string> rows;
    for (const Engine::Object& row : FindActive("RankLayout")->Children())
        rows.push_back(row.At<Engine::Text>("Widget/RewardText").GetText() +
                       (row.At("Widget/HasFollow").IsActive() ? " followed" : "") +
                       (row.At("Widget/FollowBtn").IsActive() ? " follow" : ""));
    EXPECT_EQ(rows, (std::vector<std::string>{"+70 followed", "+0", "+0 follow"}));
}

TEST_F(LudoScreens, TheResultListHasARowForEveryPlayerOfTheMatch)
{
    const auto ranked = [](uint32_t playerId, uint32_t rank, const char* name) {
        // The score follows from the rank: first gets 50 - 10 = 40, fourth gets 10.
        return Player(playerId, fmt::format("UserRank {{ value: {} }} Score {{ value: {} }} NickName {{ value: '{}' }}",
                                            rank, 50 - 10 * rank, name));
    };
    const struct
    {
        const char* name;
        std::string players;
        std::string ranking;
        std::vector<std::string> rows;
    } cases[] = {
        {"four, one of whom has no rank",
         Player(1) + Player(2) + Player(3) + Player(4),
         ranked(1, 2, "Red") + ranked(2, 1, "Green") + ranked(4, 4, "Blue"),
         {"Green +40", "Red +30", "", "4 Blue +10"}},
        {"two", Player(1) + Player(3), ranked(1, 2, "Red") + ranked(3, 1, "Yellow"), {"Yellow +40", "Red +30"}},
    };

    for (const auto& each : cases)
    {
        Snapshot(each.players);
        Step();
        // The server follows the result with the end of the match, before the list has shown a row.
        Push(&GameController::OnSyncGameEnd, "GameInfo { State: GsSettle " + each.ranking + "}");
        Push(&GameController::OnSyncGameInfo, "GameInfo { State: GsReady }");
        Step(2);
        ASSERT_EQ(game.gamePlayerCount, 0) << each.name; // the list has only what outlived the match

        std::vector<std::string> rows;
        for (const Engine::Object& row : FindActive("RankLayout")->Children())
        {
            std::string shown;
            // Empty texts are skipped, so a blank row becomes an empty string.
            for (const char* part : {"RankText", "Name", "RewardText"})
                if (const std::string text = row.At("Widget").At<Engine::Text>(part).GetText(); !text.empty())
                    shown += (shown.empty() ? "" : " ") + text;
            rows.push_back(shown);
        }
        EXPECT_EQ(rows, each.rows) << each.name;
        // Closed, so that the next case reads a list of its own.
        QZEntry::UI->CloseUI<UIGameRank>();
        Step();
    }
}

TEST_F(LudoScreens, TheRerollPopupDoesNothingForAWatcher)
{
    // No match has been pushed, so there is no local player for the popup to read from, and the
    // tap must do without one.
    QZEntry::UI->OpenUI<UIRerollTip>();
    Step(20);
    Tap("Widget/Toggle");
    EXPECT_EQ(TextAt("Widget/Title"), "");
}

TEST_F(LudoScreens, AToastKeepsItsFirstTextForOneSecond)
{
    UIToast::Show("first");
    Step(30);
    // Comes while the first toast is up. It neither replaces the text nor prolongs the time: after
    // 65 frames in all the toast is gone.
    UIToast::Show("second");
    Step(20);
    EXPECT_EQ(TextAt("Widget/Text"), "first");

    auto& label = FindActive("Widget/Text")->Require<Engine::Text>();
    const Vec2 origin = label.GetObject().WorldPosition();
    // The text is centred on its label, so its start lies to the left. Index 5, just after the
    // last letter, is still accepted; 6 is out of range and gives the label's own position.
    EXPECT_LT(TextUtils::GetPosAtLabel(label, "fi").x, origin.x);
    EXPECT_GT(TextUtils::GetPosAtText(label, 5).x, origin.x);
    EXPECT_EQ(TextUtils::GetPosAtText(label, 6), origin);

    Step(15);
    EXPECT_FALSE(FindActive("Widget/Text"));
}

TEST_F(LudoScreens, TheLoadingBarFollowsTheDownload)
{
    UILoading::Show();
    // A total of 0 must give an empty bar and no division by zero. 3 of 12 is a quarter of the
    // full width of 595, which is 148.75.
    for (const auto& [total, width] : {std::pair(0, 0.0f), std::pair(12, 148.75f)})
    {
        QZEntry::Event->Emit(QZFrame::FrameMsg::AssetBundleLoadProgress, 3, total);
        EXPECT_EQ(FindActive("ProgressBar/Progress")->Size().x, width);
    }
    UILoading::Hide();
    // Hiding twice must do no harm.
    UILoading::Hide();
    Step(35);
    EXPECT_FALSE(FindActive("ProgressBar/Progress"));
}

} // namespace

} // namespace Ludo
