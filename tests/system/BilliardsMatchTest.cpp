/*
 * Plays whole billiards matches through real client processes: two players and a watcher in one
 * room, one user against the bot, and two people on one device. In a room, a test strikes for
 * whoever has the turn, lets the shot finish and compares every client's table with the server's.
 * Other tests interrupt or restart clients between or during shots and then play on, to show that
 * the match survived. `PoolPlayer` chooses the shots and `PoolRoom` keeps the clients in step.
 */
#include "system/PoolPlayer.h"
#include "system/PoolRoom.h"

#include <gmock/gmock.h>

namespace Testing
{
namespace
{
using Json = nlohmann::json;
using Table = PoolPlayer::Table;
using testing::IsEmpty;

constexpr const char* GameOverList = "P_UIGameOver(Clone)";
constexpr float VisibleSnap = 0.0175f; ///< A tenth of a ball's radius.
// Indexes of the room's clients: the two players, then the one who watches.
constexpr int Everybody[] = {0, 1, PoolRoom::Watcher};

/// How far the ball that moved most has moved, of those on both tables.
float LargestMove(const Table& from, const Table& to)
{
    // A ball that is on one table alone is skipped, so a pocketed ball is no move. Tables without
    // a common ball give 0.
    float largest = 0;
    for (const auto& [number, position] : from)
        if (to.contains(number))
            largest = std::max(largest, Engine::Distance(position, to.at(number)));
    return largest;
}

/// The pictures on both strips of target balls.
std::vector<std::string> Strips(Driver& client)
{
    std::vector<std::string> sprites;
    for (const Json& object : client.Tree())
        if (object["path"].get<std::string>().find("/TargetBall/") != std::string::npos)
            sprites.push_back(object.value("sprite", ""));
    return sprites;
}

// Plays in a room of three clients. Each test ends by checking that no client logged an error and
// that each process ends with status 0.
class BilliardsMatch : public testing::Test
{
protected:
    void TearDown() override
    {
        for (const int index : Everybody)
        {
            EXPECT_THAT(room.Client(index).Errors(), IsEmpty()) << "client " << index;
            EXPECT_EQ(room.Client(index).Finish(), 0) << "client " << index;
        }
    }

    std::string ServerStep() const { return room.Describe().value("step", ""); }
    // The server counts turns from 1 and the clients from 0, so turn 2 is client 1.
    int Shooter() const { return room.Describe().at("turn").get<int>() - 1; }
    Table TableOf(int index) { return PoolPlayer::TableOf(room.Client(index)); }

    void StartMatch()
    {
        room.StepUntil([&] { return room.Client(0).IsShown("BtnStart"); });
        room.Client(0).Tap("BtnStart");
        room.StepUntilAllShow("VS");
        room.StepUntilAllShow("LabCountDown");
    }

    /// The player whose turn it is plays, until the server has the shot.
    void Strike()
    {
        // The player is made anew for each shot, as the turn may have passed to the other client.
        PoolPlayer player(room.Client(Shooter()), Shooter());
        room.StepUntil([&] { return player.PlayIfDue(); });
        room.StepUntil([&] { return ServerStep() == "GameStepHitBall"; });
    }

    /// Runs until everybody shows the server's table. Answers the furthest that it moved a ball on any screen.
    float FinishShot()
    {
        room.StepUntil([&] { return ServerStep() != "GameStepHitBall"; });
        // These are the tables as the clients show them when the server has left the rolling step.
        // After one more step they must agree with the server, and the difference is the visible
        // correction.
        const Table before[] = {TableOf(0), TableOf(1), TableOf(PoolRoom::Watcher)};
        room.Step();
        ExpectOneTable();

        // An 8 that fell too early comes back with the whole table, which is no snap.
        const bool restored = !before[0].contains(8) && TableOf(0).contains(8);
        // After a restore, each screen's earlier table is compared with client 0's earlier one
        // instead. The snap then measures how far the screens disagreed, not the way back to the
        // old places.
        float snap = 0;
        for (const int index : Everybody)
            snap = std::max(snap, LargestMove(before[index], restored ? before[0] : TableOf(index)));
        return snap;
    }

    void PlayShot()
    {
        Strike();
        FinishShot();
    }

    // Compares every client with the server, or with client 0 when the server describes no balls.
    // An `ASSERT` leaves this method but not its caller, so a loop that calls it must look at
    // `HasFailure` itself.
    void ExpectOneTable()
    {
        const Json described = room.Describe();
        Table expected = described.contains("balls") ? Table() : TableOf(0);
        const Json balls = described.value("balls", Json::object());
        for (const auto& [number, place] : balls.items())
            expected[std::stoi(number)] = {place[0].get<float>(), place[1].get<float>()};
        // With the ball in hand, ball 0 lies on no client's table, so it is not expected there.
        if (ServerStep().starts_with("GameStepFreeBall"))
            expected.erase(0);

        for (const int index : Everybody)
        {
            const Table shown = TableOf(index);
            const auto numberOf = &Table::value_type::first;
            // The numbers are compared first because `LargestMove` skips a ball that one side
            // lacks; a missing ball would otherwise pass unnoticed.
            ASSERT_TRUE(std::ranges::equal(shown, expected, {}, numberOf, numberOf)) << index << described;
            ASSERT_LT(LargestMove(shown, expected), 1e-4) << index << described;
            ASSERT_EQ(Strips(room.Client(index)), Strips(room.Client(0))) << index;
        }
    }

    /// Ends a client's process and waits until a new one shows the match.
    void Rejoin(int index)
    {
        // The log goes with its process, so it is checked before the restart. `TearDown` sees the
        // new process's log.
        EXPECT_THAT(room.Client(index).Errors(), IsEmpty());
        room.Restart(index);
        room.StepUntil([&] { return !TableOf(index).empty(); });
        room.Step();
    }

    /// Sends a client to the background for a while, and waits until it is back in the room.
    void Interrupt(int index, int frames)
    {
        // `sent` keeps growing, so the return is recognised by one more request than there was
        // before the pause.
        const size_t before = room.Client(index).SentNamed("GetRoomInfo").size();
        room.Client(index).App("pause");
        // The other clients go on meanwhile. The count is rounded up to whole steps of 6, so 30
        // frames take five steps.
        for (int frame = 0; frame < frames; frame += 6)
            room.Step(6);
        room.Client(index).App("resume");
        room.StepUntil([&] { return room.Client(index).SentNamed("GetRoomInfo").size() > before; });
        room.Step();
    }

    PoolRoom room;
};

TEST_F(BilliardsMatch, TwoPlayersAndAWatcherSeeOneMatchAndThenACleanOne)
{
    StartMatch();
    int shots = 0;
    int visibleSnaps = 0;
    // The match is over when the server no longer reports a step. A failed check inside
    // `FinishShot` does not end this test, so the loop stops on it too.
    for (; !ServerStep().empty() && !HasFailure(); ++shots)
    {
        ASSERT_LT(shots, 100) << "the match does not end";
        Strike();
        visibleSnaps += FinishShot() > VisibleSnap;
    }
    // At most one shot in twenty may snap visibly: 40 shots allow two, and fewer than 20 allow
    // none.
    EXPECT_LE(visibleSnaps * 20, shots);
    room.StepUntilAllShow(GameOverList);

    room.StepUntilAllShow("P_UIRoomReady(Clone)");
    StartMatch();
    ExpectOneTable();
    // A full rack is fifteen balls and the cue ball. Together with the strips and `EndBall` below,
    // this shows that nothing is left over from the first match.
    EXPECT_EQ(TableOf(PoolRoom::Watcher).size(), 16u);
    for (const int index : Everybody)
    {
        EXPECT_THAT(Strips(room.Client(index)), testing::Each(testing::Not(testing::StartsWith("T_TargetBall"))));
        EXPECT_FALSE(room.Client(index).IsShown("EndBall(Clone)"));
    }
    Strike();
    EXPECT_LT(FinishShot(), VisibleSnap);
}

TEST_F(BilliardsMatch, ARejoinWhileAimingBringsBackTheTableTheStripsAndTheClock)
{
    StartMatch();
    // Plays until the groups are given out, so that the strips have something to restore, and
    // until the shooter is aiming rather than placing the ball.
    while (room.Describe().at("groups")[0] == "None" || ServerStep() != "GameStepReadyToHit")
        PlayShot();

    const int shooter = Shooter();
    Interrupt(shooter, 300);
    ExpectOneTable();
    // The clients restart one after the other, so two of them always keep the match going. In the
    // end nobody has any memory of it from before.
    for (const int index : Everybody)
        Rejoin(index);
    ExpectOneTable();
    EXPECT_THAT(Strips(room.Client(0)), testing::Contains(testing::StartsWith("T_TargetBall")));
    // The clock must still be running, and must not show more than 25.
    EXPECT_THAT(std::stoi(room.Client(shooter).TextOf("LabCountDown")),
                testing::AllOf(testing::Gt(0), testing::Le(25)));

    // If the turn had changed, the time would have run out during the rejoins and the shot below
    // would prove nothing about this one.
    ASSERT_EQ(Shooter(), shooter);
    Strike();
    EXPECT_LT(FinishShot(), VisibleSnap);
}

TEST_F(BilliardsMatch, ARejoinWithBallInHandLeavesItInHand)
{
    StartMatch();
    PlayShot();
    // Nobody strikes from here on, so `ring` must change without a shot.
    const Json ring = room.Describe().at("ring");
    room.StepUntil([&] { return room.Describe().at("ring") != ring; }); // Running out of time is a foul.
    room.StepUntilAllShow("FreeBall/Hand");

    // Read after the foul, because the turn may have passed to the other player.
    const int shooter = Shooter();
    Interrupt(shooter, 60);
    room.StepUntilAllShow("FreeBall/Hand");
    // The shooter and the watcher rejoin in turn, so both the one who holds the ball and one who
    // merely looks on must get it back in hand.
    Rejoin(shooter);
    Rejoin(PoolRoom::Watcher);
    room.StepUntilAllShow("FreeBall/Hand");
    ExpectOneTable();

    ASSERT_EQ(Shooter(), shooter);
    Strike();
    EXPECT_LT(FinishShot(), VisibleSnap);
}

TEST_F(BilliardsMatch, AShotCountsWhoeverLeavesAndRejoinsWhileItRolls)
{
    // The shooter is looked up when a mishap runs, not when the list is built, as the turn may
    // change between shots. `1 - Shooter()` is the other player.
    const std::function<void()> mishaps[] = {
        [&] { Interrupt(Shooter(), 30); },
        [&] { Rejoin(Shooter()); },
        [&] { Rejoin(1 - Shooter()); },
        [&] { Interrupt(PoolRoom::Watcher, 30); },
    };
    StartMatch();
    for (const auto& mishap : mishaps)
    {
        Strike();
        // The balls are noted while the shot still rolls. If they were the same after it had
        // finished, the shot would have been lost.
        const Json before = room.Describe().at("balls");
        room.Step(12);
        mishap();
        // If the server had already finished the shot, the mishap would have come too late to test
        // anything.
        ASSERT_EQ(ServerStep(), "GameStepHitBall");
        FinishShot();
        EXPECT_NE(room.Describe().at("balls"), before) << "the shot was taken back";
    }
    Strike();
    EXPECT_LT(FinishShot(), VisibleSnap);
}

// The asserts end this helper alone; the calling test goes on after a failure.
void StartAgainstBot(Driver& client)
{
    ASSERT_TRUE(client.StepUntilShown("BtnStart"));
    client.Tap("BtnStart");
    ASSERT_TRUE(client.StepUntilShown("LabCountDown"));
}

TEST(BilliardsBot, AMatchAgainstTheBotIsPlayedToItsEnd)
{
    Driver client({"billiards", "--seed", "3", "--lang", "en"});
    StartAgainstBot(client);
    PoolPlayer user(client, 0);

    int shots = 0;
    // Each round runs 60 frames, which is a second of game time, so the match gets at most twenty
    // minutes.
    for (int second = 0; second < 20 * 60 && !client.IsShown(GameOverList); ++second)
    {
        // `PlayIfDue` answers true when it has struck, which adds 1 to the count.
        shots += user.PlayIfDue();
        client.Step(60);
    }

    EXPECT_TRUE(client.IsShown(GameOverList));
    // The cue sound is heard for both sides, so more of them than the user's own shots means that
    // the bot struck as well.
    EXPECT_GT(std::ranges::count(client.sounds, "S_Game_CueHit"), shots) << "the bot never shot";
    // To win, a side pockets the seven balls of its group and then the 8, which makes at least
    // eight.
    EXPECT_GE(std::ranges::count(client.sounds, "S_Game_Pocket"), 8);
    EXPECT_THAT(client.Errors(), IsEmpty());
    EXPECT_EQ(client.Finish(), 0);
}

TEST(BilliardsLocalRules, TwoPeopleFinishAMatchOnOneDeviceWithoutAServer)
{
    Driver client({"billiards", "--host", "none", "--set", "BilliardsLocalRules=true", "--seed", "3"});
    ASSERT_TRUE(client.StepUntilShown("BtnSingle"));
    client.Tap("BtnSingle");
    ASSERT_TRUE(client.StepUntilShown("LabCountDown"));
    // With no server to rejoin, going to the background and back must leave the match playable.
    client.App("pause");
    client.App("resume");

    // Both players work the same client, each for its own seat, and both are asked every round,
    // since either may be due.
    PoolPlayer players[] = {{client, 0}, {client, 1}};
    for (int second = 0; second < 20 * 60 && !client.IsShown(GameOverList); ++second)
    {
        for (PoolPlayer& player : players)
            player.PlayIfDue();
        client.Step(60);
    }

    EXPECT_TRUE(client.IsShown(GameOverList));
    EXPECT_TRUE(client.StepUntilShown("BtnSingle"));
    // No connections at the end shows that the match was played without the server.
    EXPECT_EQ(client.Request({{"do", "server"}}).at("connections"), 0);
    EXPECT_THAT(client.Errors(), IsEmpty());
    EXPECT_EQ(client.Finish(), 0);
}

TEST(BilliardsHud, AFrameOfTheBreakTakesFewDrawCalls)
{
    Driver client({"billiards", "--seed", "3", "--lang", "en"});
    StartAgainstBot(client);
    PoolPlayer user(client, 0);
    ASSERT_TRUE(client.StepUntil([&] { return user.PlayIfDue(); }));

    const TempFolder pictures;
    // The steps add up, so the pictures are taken 2, 22 and 52 frames after the strike.
    for (const int frames : {2, 20, 30})
    {
        client.Step(frames);
        client.Screenshot(pictures.Path() / "break.png");
        EXPECT_LE(client.Request({{"do", "stats"}}).at("drawCalls"), 24);
    }
}

TEST(BilliardsHud, TheHostLearnsWhereTheHeadsAreAndWhichIsTapped)
{
    Driver client({"billiards", "--lang", "en"});
    StartAgainstBot(client);

    // The positions may be sent more than once, so the last report is compared with the heads as
    // they are now.
    const Json heads = client.SentNamed("SyncPlayerPos").back().at("data").at("playerPosList");
    ASSERT_EQ(heads.size(), 2u);
    for (const int seat : {0, 1})
    {
        // Seats count from 0 and widgets from 1, so seat 0 is Player1.
        const std::string widget = "PlayerContainer/Player" + std::to_string(seat + 1);
        const Json head = client.Find(widget + "/Head");
        EXPECT_NEAR(heads[seat].at("posX"), head.at("centre")[0], 0.1);
        EXPECT_NEAR(heads[seat].at("posY"), head.at("centre")[1], 0.1);
        client.Tap(widget);
    }
    // Both heads were tapped, but a single message may come of it.
    const auto taps = client.SentNamed("TapSeat");
    ASSERT_EQ(taps.size(), 1u) << "only the rival's head opens a menu";
    EXPECT_EQ(taps[0].at("data").at("pos"), 1);

    // The 1 in this list stands for the first widget: Player1 speaks and Player2 does not.
    client.Host(R"({"name": "SyncSpeakerList", "data": [1]})");
    client.Step(2);
    EXPECT_TRUE(client.IsShown("Player1/SpeakAnim"));
    EXPECT_FALSE(client.IsShown("Player2/SpeakAnim"));
}
} // namespace
} // namespace Testing
