/*
 * Pushes server messages at the match and the room, and checks which take effect, which are
 * dropped and which screen is up afterwards. The fixture adds a web server for the avatar pictures
 * and helpers that fill in both players or end the match with a loss for the local user. A
 * finished match leads to the game over list and from there to the ready screen. The list runs on
 * a timer, so the step counts decide what a test sees.
 */
#include "billiards/game/MatchTest.h"

#include "billiards/room/PlayerDataController.h"
#include "billiards/room/ResultController.h"
#include "billiards/room/screens/UIResult.h"
#include "frame/ui/UIMgr.h"
#include "support/ScriptedWeb.h"

namespace Billiards
{
namespace
{
using enum PbBase::Command;
namespace Wire = Pb::Billiards;

constexpr const char* ReadyScreen = "P_UIRoomReady(Clone)";
constexpr const char* GameOver = "P_UIGameOver(Clone)";

class RouterTest : public MatchTest
{
protected:
    RouterTest()
    {
        // The folder is mounted before the server starts, so that a request cannot come in ahead
        // of it.
        _web.set_mount_point("/", Testing::BuildFolder() / "content/server/Avatars");
        _web.Start();
    }

    // An empty message is named as the template argument, while a filled one is passed in and gets
    // the players added. Me goes in first, so index 1 of infos is the rival.
    template <class Message>
    Message WithPlayers(Message message = {})
    {
        for (const int playerId : {Me, Rival})
        {
            Wire::PlayerInfo& info = *message.add_infos();
            info.set_id(playerId);
            info.set_pos(playerId == Me ? 0 : 1);
            info.set_icon(_web.Url("/Leo.png"));
        }
        return message;
    }

    /// The local user has lost. The rows travel out of order.
    void EndMatch()
    {
        Wire::SyncGameResult result;
        for (const int playerId : {Me, Rival})
        {
            Wire::GameResult& row = *result.add_result();
            row.set_userid(playerId);
            row.set_playerid(playerId);
            row.set_iswin(playerId == Rival);
            row.set_rank(playerId == Me ? 2 : 1);
            row.set_score(playerId == Me ? 2 : 8);
            row.set_nickname(playerId == Me ? "Mina" : "Rafi");
            row.set_headavatar(_web.Url("/Leo.png"));
        }
        Push(Billiard_Sync_Game_Result, result);
        // These thirty frames let the list open and already count towards its timer.
        Step(30);
    }

    static int CurrentPlayer() { return PlayerDataController::Instance().CurPlayerId; }

private:
    Testing::ScriptedWeb _web;
};

TEST_F(RouterTest, MatchPushesWithoutAMatchChangeNothing)
{
    // StartMatch is left out on purpose: each of these pushes has an effect during a match and
    // must have none here.
    Wire::SyncTipInit start;
    start.set_masterid(999);
    Push(Billiard_Sync_Tip_Init, start);
    GiveBallInHand(Rival);
    GiveMeSolids();
    EndMatch();

    EXPECT_FALSE(Game().IsUIOpen());
    EXPECT_FALSE(FindActive(GameOver));
    EXPECT_EQ(CurrentPlayer(), 0);
    EXPECT_EQ(PlayerDataController::Instance().MyPlayerData->BallType, EnumBallType::None);
}

TEST_F(RouterTest, AnIncompletePushOrAStrangersIsDroppedWhole)
{
    StartMatch();
    const Engine::Vec2 cueBall = PlaceOf(0);
    // Each entry spoils one thing in an otherwise complete push: the cue ball, a ball's place, a
    // ball's rotation, or the player's membership in the match.
    const std::function<void(Wire::SyncHitResult&)> faults[] = {
        [](auto& push) { push.clear_cueball(); },
        [](auto& push) { push.mutable_balls(0)->clear_pos(); },
        [](auto& push) { push.mutable_balls(0)->clear_rot(); },
        [](auto& push) { push.set_playerid(999); },
    };
    for (const auto& fault : faults)
    {
        // The push is built anew for each fault so that faults do not add up. It places the cue
        // ball elsewhere, so taking it up would show.
        auto result = WithTable<Wire::SyncHitResult>({{0, {1, 1}}, {8, {0, 0}}});
        result.set_playerid(Rival);
        fault(result);
        Push(Billiard_Sync_Hit_Result, result);
    }
    Wire::SyncHit withoutCue;
    withoutCue.set_playerid(Me);
    Push(Billiard_Sync_Hit, withoutCue);
    Wire::SyncCueBallOver withoutPlace;
    withoutPlace.set_playerid(Me);
    Push(Billiard_Sync_CueBall_Over, withoutPlace);
    auto offTheSeats = WithPlayers(WithTable<Wire::SyncGameInfo>({{0, {1, 1}}, {8, {0, 0}}}));
    offTheSeats.set_gamestep(Wire::GameStepReadyToHit);
    offTheSeats.set_masterid(Rival);
    // The table and the players are well formed apart from this seat, which is neither 0 nor 1;
    // the whole snapshot must go because of it.
    offTheSeats.mutable_infos(1)->set_pos(5);
    Push(Billiard_Sync_Game_Info, offTheSeats);
    GiveTurn(999);
    Step(30);

    EXPECT_EQ(CurrentPlayer(), Me);
    EXPECT_EQ(PlaceOf(0), cueBall);
    // The pushed tables hold the 8 as their one object ball, so taking up any of them would have
    // put the other fourteen on the rail.
    EXPECT_EQ(RailCount(), 0u);
}

TEST_F(RouterTest, OnlyARoomPushWithoutAMatchBringsBackTheReadyScreen)
{
    StartMatch();
    auto room = WithPlayers<Wire::SyncRoomInfo>();
    room.set_gamesate(Wire::GameStepReadyToHit);
    Push(Billiard_Sync_Room_Info, room);
    EXPECT_TRUE(Game().IsUIOpen());
    EXPECT_FALSE(FindActive("BtnStart"));

    // Clearing the field returns it to its default, which stands for a room without a match.
    room.clear_gamesate();
    Push(Billiard_Sync_Room_Info, room);
    EXPECT_FALSE(FindActive("TableContainer"));
    EXPECT_TRUE(FindActive(ReadyScreen));
    EXPECT_TRUE(FindActive("BtnStart"));
}

TEST_F(RouterTest, TheGameOverListIsInRankOrderAndClosesByItself)
{
    StartMatch();
    EndMatch();
    const Engine::Object& rows = *FindActive("ScrollView/view/Content");
    EXPECT_EQ(TextAt("left/user/name"), "Mina");
    EXPECT_EQ(TextAt("left/user/textScore"), "+2");
    // The rows are read from child 1 on. Me was sent first but has rank 2, so a list in order of
    // arrival would put the marks on the wrong row.
    for (const int rank : {1, 2})
        for (const char* mark : {"firstBg", "left/firstIcon", "right/btnFocus"})
            EXPECT_EQ(rows.Child(rank).At(mark).IsActive(), rank == 1) << mark;

    // With the thirty frames of EndMatch this makes 270, or 4.5 seconds, and the list is still
    // open. Sixty more reach 5.5 seconds, so the timer runs out in between.
    Step(4 * 60);
    EXPECT_TRUE(FindActive(GameOver) && Game().IsUIOpen());
    Step(60);
    EXPECT_FALSE(FindActive(GameOver) || Game().IsUIOpen());
    EXPECT_TRUE(FindActive(ReadyScreen));
}

TEST_F(RouterTest, AMatchThatBeginsBeneathTheGameOverListOutlivesItsTimer)
{
    StartMatch();
    EndMatch();
    // The reference does not keep the table alive; it turns false once the table is destroyed,
    // which shows that the new match has built its own.
    const Engine::Ref<Engine::Object> oldTable = Table();
    StartMatch();
    EXPECT_FALSE(oldTable);
    EXPECT_FALSE(FindActive(GameOver));
    // Six seconds go past the point at which the old list would have closed itself and the match
    // with it.
    Step(6 * 60);
    EXPECT_TRUE(Game().GameData.IsGameStart());
    EXPECT_FALSE(FindActive(ReadyScreen));
}

TEST_F(RouterTest, TheResultPanelShowsBothSidesAndLeadsBack)
{
    StartMatch();
    EndMatch();
    // The list is closed by hand, without waiting for its timer, and the result panel is then
    // opened from the data that the match left behind.
    ResultController::CloseGameOver();
    QZFrame::QZEntry::UI->OpenUI<UIResult>(QZFrame::UILayerType::Top);
    Step();
    // The joined text reads winner Rafi, score 8, loser Mina; one comparison covers the three
    // labels.
    EXPECT_EQ(TextAt("Winner/Name") + TextAt("Winner/Score") + TextAt("Loser/Name"), "Rafi8Mina");
    EXPECT_TRUE(FindActive("LoseLogo") && !FindActive("WinLogo"));
    Tap("BtnAgain");
    EXPECT_TRUE(FindActive(ReadyScreen) && !FindActive("BtnAgain"));
}
} // namespace
} // namespace Billiards
