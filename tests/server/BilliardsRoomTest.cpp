/*
 * Plays billiards matches on a test server through clients that send inputs and collect pushes.
 * The shooter sends a hit, the server echoes it to the room, a client reports where the balls
 * ended, and the server then decides whose turn it is. The fixture seats users 1 and 2 and racks
 * the balls, while the seat and bot tests set up their own table. Await drops the pushes before
 * the one it waits for, whereas Pending leaves the list as it is, so the order of these calls
 * matters.
 */
#include "protocol/billiards/billiardsMessage.pb.h"
#include "server/TestClient.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Testing
{
namespace
{

using namespace Pb::Billiards;
using enum Command;
using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr uint32_t RoomId = 7;
constexpr uint32_t BotId = QZServer::FirstBotId;

void Put(Ball& ball, int number, int32_t x, int32_t y)
{
    ball.set_id(number);
    ball.mutable_pos()->set_x(x);
    ball.mutable_pos()->set_y(y);
    ball.mutable_rot();
}

/// A table with the balls in rows, except those that are down.
template <class Input>
Input TableWithout(const std::vector<int>& pocketed)
{
    Input input;
    // Spreads the balls so that no two share a place: ball 9 lies at x = (9 % 4 - 2) * 70'000 =
    // -70'000 and y = 9 / 4 * 60'000 = 120'000.
    for (int number = 1; number <= 15; ++number)
        if (std::ranges::count(pocketed, number) == 0)
            Put(*input.add_balls(), number, (number % 4 - 2) * 70'000, number / 4 * 60'000);
    Put(*input.mutable_cueball(), 0, 0, -200'000);
    return input;
}

InputCueBallOver At(int32_t x, int32_t y)
{
    InputCueBallOver input;
    input.mutable_pos()->set_x(x);
    input.mutable_pos()->set_y(y);
    return input;
}

class PoolClient : public TestClient
{
public:
    PoolClient(TestServer& server, uint32_t userId) : TestClient(server, userId, PbBase::Billiards), _server(server)
    {
        ReqEnterRoom request;
        request.set_roomid(RoomId);
        EXPECT_EQ(Ask(Billiard_Req_Enter_Room, request), PbBase::OK);
    }

    void RelaySeats(uint32_t first, uint32_t second)
    {
        InputRoomInfo input;
        input.set_roomid(RoomId);
        // Seat 1 is listed first, and the other entry leaves its seat at the default 0. The server
        // has to go by the seat and not by the order of the list.
        input.add_userlist()->set_uid(second);
        input.mutable_userlist(0)->set_seatpos(1);
        input.add_userlist()->set_uid(first);
        Input(Billiard_Input_Room_Info, input);
    }

    json Room() const { return json::parse(_server.DescribeRoom(QZServer::GameKind::Billiards, RoomId)); }

    void Rack()
    {
        Await<SyncTipInit>(Billiard_Sync_Tip_Init);
        Input(Billiard_Input_Init, TableWithout<InputInit>({}));
        Await<SyncInit>(Billiard_Sync_Init);
    }

    void Hit(int ringOffset = 0)
    {
        InputHit hit;
        // The ring is read afresh from the server, since a hit with another ring is ignored; an
        // offset makes such a hit on purpose.
        hit.set_ring(Room().at("ring").get<int>() + ringOffset);
        hit.mutable_cueinfo()->set_power(50'000);
        Input(Billiard_Input_Hit, hit);
    }

    InputHitResult Result(EnumHitResult result, const std::vector<int>& pocketed) const
    {
        // The pocketed balls are those down since the rack, not just those of this shot. Balls on
        // the table and holed ones add up to 15: for {9, 1} that is 13 and 2.
        auto report = TableWithout<InputHitResult>(pocketed);
        for (const int number : pocketed)
            report.add_holedinfo()->set_id(number);
        report.set_ring(Room().at("ring"));
        report.set_result(result);
        return report;
    }

    void Report(EnumHitResult result, const std::vector<int>& pocketed)
    {
        Input(Billiard_Input_Hit_Result, Result(result, pocketed));
    }

    /// The pushes that follow the echo of a shot.
    std::vector<Command> Play(EnumHitResult result, const std::vector<int>& pocketed)
    {
        Hit();
        // Waiting for the echo also clears older pushes, so that Pending starts with what the
        // report brings about.
        Await<SyncHit>(Billiard_Sync_Hit);
        Report(result, pocketed);
        return Pending();
    }

    std::vector<Command> Take()
    {
        const std::vector<Command> pushes = Pending();
        Forget();
        return pushes;
    }

private:
    TestServer& _server;
};

/// Users 1 and 2 play and user 3 watches. It is the break of user 1.
class BilliardsRoom : public testing::Test
{
protected:
    BilliardsRoom()
    {
        first->RelaySeats(1, 2);
        EXPECT_EQ(first->Ask(Billiard_Req_Game_Start), PbBase::OK);
        first->Rack();
        second->Forget();
        watcher.Forget();
    }

    // Declared before the clients, which hold a reference to it, so that it is destroyed after
    // them. The two players are optional so that a test can drop one with reset() and bring it
    // back with emplace().
    TestServer server;
    std::optional<PoolClient> first{std::in_place, server, 1};
    std::optional<PoolClient> second{std::in_place, server, 2};
    PoolClient watcher{server, 3};
};

TEST_F(BilliardsRoom, AMatchRunsInTheOrderThatClientsNeedAndTheNextHasNoGroups)
{
    EXPECT_THAT(first->Pending(), IsEmpty()) << "clients begin the first turn by themselves";
    EXPECT_THAT(first->Play(Holed, {9}), ElementsAre(Billiard_Sync_Hit_Result, Billiard_Sync_Tip_Hit));
    // Ball 9 on the break settled no groups; ball 1 on the next shot does.
    EXPECT_THAT(first->Play(Holed, {9, 1}),
                ElementsAre(Billiard_Sync_Hit_Result, Billiard_Sync_Player_Ball_Type, Billiard_Sync_Tip_Hit));
    // The eight is down while balls 3 to 7 of the same group are still up, which is a foul. The
    // table goes back to its state before the shot, hence two holed balls, 9 and 1, in the
    // restore.
    EXPECT_THAT(first->Play(EightHoled, {9, 1, 2, 8}),
                ElementsAre(Billiard_Sync_Hit_Result, Billiard_Sync_Restore, Billiard_Sync_Tip_Free_Hit));
    EXPECT_EQ(first->Await<SyncHitResult>(Billiard_Sync_Hit_Result).playerid(), 1u);
    EXPECT_EQ(first->Await<SyncRestore>(Billiard_Sync_Restore).holedinfo_size(), 2);

    second->Forget();
    second->Input(Billiard_Input_CueBall_Over, At(0, 0));
    EXPECT_THAT(second->Play(UnHoled, {9, 1}), ElementsAre(Billiard_Sync_Hit_Result, Billiard_Sync_Tip_Hit));
    first->Forget();
    first->Play(EightHoled, {9, 1, 2, 3, 4, 5, 6, 7, 8});

    const auto rows = watcher.Await<SyncGameResult>(Billiard_Sync_Game_Result).result();
    EXPECT_EQ(json({rows[0].userid(), rows[0].rank(), rows[0].score(), rows[1].userid(), rows[1].rank()}),
              json({1, 1, 8, 2, 2}));
    const auto seats = watcher.Await<SyncRoomInfo>(Billiard_Sync_Room_Info);
    EXPECT_NE(seats.gamesate(), GameStepDefalut) << "that would close the table beneath the result list";
    EXPECT_EQ(seats.infos(0).ballcolortype(), BallType::None);
    EXPECT_EQ(first->Ask(Billiard_Req_Game_Start), PbBase::OK);
    EXPECT_THAT(watcher.Pending(), ElementsAre(Billiard_Sync_Tip_Init));
}

TEST_F(BilliardsRoom, InputsCountOnlyFromTheRightUserAtTheRightTime)
{
    // None of these counts: the balls are already racked, user 1 has no free ball, no shot is
    // rolling, the ring is one ahead, it is not the turn of user 2, and user 3 does not play.
    first->Input(Billiard_Input_Init, TableWithout<InputInit>({}));
    first->Input(Billiard_Input_CueBall_Over, At(0, 0));
    first->Report(Holed, {1});
    first->Hit(+1);
    second->Hit();
    watcher.Input(Billiard_Input_Select, InputSelect());
    EXPECT_THAT(watcher.Take(), IsEmpty());

    first->Hit();
    first->Hit();
    second->Report(Holed, {1});
    watcher.Report(Holed, {1});
    InputHitResult report = first->Result(CueBallHoled, {});
    // With 1 renamed to 2 the report has ball 2 twice and ball 1 missing, and is refused. Putting
    // the id back makes it valid, but just once: the repeat finds no shot waiting for it.
    report.mutable_balls(0)->set_id(2);
    first->Input(Billiard_Input_Hit_Result, report);
    EXPECT_THAT(watcher.Take(), ElementsAre(Billiard_Sync_Hit));

    report.mutable_balls(0)->set_id(1);
    first->Input(Billiard_Input_Hit_Result, report);
    first->Input(Billiard_Input_Hit_Result, report);
    // Every client announces the marker, in a message of the same shape.
    for (PoolClient* client : {&*first, &*second, &watcher})
        client->Input(Billiard_Input_CueBall_Move, At(0, 0));
    // 900'000 is too far out and is refused. The next place counts, and the room description shows
    // it divided by 100'000: 50'000 and -100'000 become 0.5 and -1.0.
    second->Input(Billiard_Input_CueBall_Over, At(900'000, 0));
    second->Input(Billiard_Input_CueBall_Over, At(50'000, -100'000));
    EXPECT_THAT(watcher.Take(), ElementsAre(Billiard_Sync_Hit_Result, Billiard_Sync_Tip_Free_Hit,
                                            Billiard_Sync_CueBall_Move, Billiard_Sync_CueBall_Over));
    EXPECT_EQ(watcher.Room().at("balls").at("0"), json({0.5, -1.0}));
}

TEST_F(BilliardsRoom, RunningOutOfTimeIsAFoulAndSoIsAShotThatNobodyReports)
{
    server.Advance(31'000);
    EXPECT_THAT(watcher.Pending(), IsEmpty()) << "the intro is not on the clock";
    server.Advance(2'000);
    ASSERT_THAT(watcher.Pending(), ElementsAre(Billiard_Sync_Tip_Free_Hit));
    const auto foul = watcher.Await<SyncTipFreeHit>(Billiard_Sync_Tip_Free_Hit);
    EXPECT_EQ(json({foul.playerid(), foul.timeout()}), json({2, 45}));

    second->Input(Billiard_Input_CueBall_Over, At(50'000, -300'000));
    second->Hit();
    // User 2 is asked for the report and sends none, so the shot is undone: the cue ball returns
    // to x = 50'000, where it was placed, and user 1 gets the free ball.
    EXPECT_EQ(second->Await<SyncTipReport>(Billiard_Sync_Tip_Report).playerid(), 2u);
    EXPECT_EQ(watcher.Await<SyncRestore>(Billiard_Sync_Restore).cueball().pos().x(), 50'000);
    EXPECT_EQ(watcher.Await<SyncTipFreeHit>(Billiard_Sync_Tip_Free_Hit).playerid(), 1u);
}

TEST_F(BilliardsRoom, TheRivalReportsForAShooterWhoDropsOutAndTheShooterComesBackToTheResult)
{
    first->Play(Holed, {9});
    first->Hit();
    first.reset();
    EXPECT_THAT(second->Take(), testing::Contains(Billiard_Sync_Tip_Report));
    second->Report(Holed, {9, 10});
    server.Advance(10'000);

    first.emplace(server, 1);
    ASSERT_THAT(first->Pending(), ElementsAre(Billiard_Sync_Room_Info, Billiard_Sync_Game_Info));
    const auto info = first->Await<SyncGameInfo>(Billiard_Sync_Game_Info);
    // User 1 keeps the turn. 15 balls less 9 and 10 leave 13, and 10 seconds into the turn 20'000
    // ms remain.
    EXPECT_EQ(json({info.masterid(), info.balls_size(), info.holedinfo_size(), info.remainingtime()}),
              json({1, 13, 2, 20'000}));
    EXPECT_EQ(info.gamestep(), GameStepReadyToHit);
    // Ball 9 fell on the break and settled nothing; ball 10 made user 1 Stripe.
    EXPECT_EQ(info.infos(0).ballcolortype(), Stripe);
}

TEST_F(BilliardsRoom, WhoeverQuitsLosesButAWatcherJustGoes)
{
    EXPECT_EQ(watcher.Ask(Billiard_Req_Quit_Room), PbBase::OK);
    EXPECT_THAT(second->Pending(), IsEmpty());
    EXPECT_EQ(first->Ask(Billiard_Req_Quit_Room), PbBase::OK);
    EXPECT_EQ(second->Await<SyncGameResult>(Billiard_Sync_Game_Result).result(0).userid(), 2u);
    // Quitting also gives up the seat, so one entry remains.
    EXPECT_EQ(second->Await<SyncRoomInfo>(Billiard_Sync_Room_Info).infos_size(), 1);
}

TEST_F(BilliardsRoom, WhoeverStaysAwayLosesAndHasTheOldTableClearedBeforeTheNext)
{
    second.reset();
    server.Advance(121'000);
    EXPECT_EQ(first->Await<SyncGameResult>(Billiard_Sync_Game_Result).result(0).userid(), 1u);
    EXPECT_EQ(first->Ask(Billiard_Req_Game_Start), PbBase::OK);
    first->Rack();

    second.emplace(server, 2);
    // The default step makes the returning client clear the table of the match it missed; the
    // balls of the new one follow.
    EXPECT_EQ(second->Await<SyncRoomInfo>(Billiard_Sync_Room_Info).gamesate(), GameStepDefalut);
    EXPECT_EQ(second->Await<SyncGameInfo>(Billiard_Sync_Game_Info).balls_size(), 15);
}

TEST(BilliardsSeats, AreAnnouncedInOrderAndOnlyWhenTheyChange)
{
    TestServer server;
    PoolClient user(server, 1);
    EXPECT_THAT(user.Take(), ElementsAre(Billiard_Sync_Room_Info));
    user.RelaySeats(2, 1);
    user.RelaySeats(2, 1);
    const auto seats = user.Await<SyncRoomInfo>(Billiard_Sync_Room_Info).infos();
    EXPECT_EQ(json({seats[0].id(), seats[0].pos(), seats[1].id(), seats[1].pos()}), json({2, 0, 1, 1}));
    EXPECT_THAT(user.Pending(), IsEmpty());
    // User 1 sits in seat 1 here and may not start the match; from seat 0 the same request
    // succeeds below.
    EXPECT_EQ(user.Ask(Billiard_Req_Game_Start), PbBase::BilliardsGameStartAuthFail);

    user.RelaySeats(1, 2);
    EXPECT_EQ(user.Ask(Billiard_Req_Game_Start), PbBase::OK);
    server.Advance(31'000);
    EXPECT_EQ(user.Room().at("playing"), false) << "a match without a rack is called off";
}

TEST(BilliardsBot, LetsTheUserBreakWaitsForTheUsersClientAndHasItReport)
{
    TestServer server;
    std::optional<PoolClient> user(std::in_place, server, 1);
    user->RelaySeats(BotId, 1);
    // Nobody asks for a start: with the bot seated, the call for the rack comes by itself.
    user->Rack();
    // A turn without a shot passes to the bot, which then waits through the minute that the user
    // is away.
    user->Play(NoShot, {});
    user.reset();
    server.Advance(60'000);

    user.emplace(server, 1);
    EXPECT_EQ(user->Await<SyncGameInfo>(Billiard_Sync_Game_Info).masterid(), BotId);
    user->Await<SyncCueBallOver>(Billiard_Sync_CueBall_Over);
    EXPECT_GT(user->Await<SyncHit>(Billiard_Sync_Hit).cueinfo().power(), 0);
    EXPECT_THAT(user->Take(), ElementsAre(Billiard_Sync_Tip_Report)) << "it must come while the balls roll";
    user->Report(UnHoled, {});
    EXPECT_EQ(user->Await<SyncTipHit>(Billiard_Sync_Tip_Hit).playerid(), 1u);
}

} // namespace
} // namespace Testing
