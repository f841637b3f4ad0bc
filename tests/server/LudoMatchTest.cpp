/*
 * Plays Ludo matches through client connections and checks turns, timing, rerolls, auto-play,
 * absence, quitting and the end. Scripted start steps and dice fix what happens, and the server's
 * clock is compared with the pauses the clients need for their animations. The order of waits
 * matters: awaiting a push drops those ahead of it, and Pending lists what is left without
 * removing it. One test instead lets four bots play from a seed and rebuilds the board from the
 * pushes.
 */
#include "protocol/common/WideValues.h"
#include "server/LudoClient.h"

#include <gmock/gmock.h>

namespace Testing
{
namespace
{

using namespace Pb::Ludo;
using enum Command;
using testing::ElementsAre;

// Step 56 is home and -1, used in other tests, is a piece not yet brought out. Here a single 1
// takes the first piece home and wins.
const QZServer::LudoOptions OneStepFromHome{.startSteps = {55, 56, 56, 56}, .dice = {1, 1, 1}};

/// Keeps the pieces as a client would, from the pushes alone.
struct Mirror
{
    void Apply(const LudoPlayerInfo& player)
    {
        EXPECT_NE(player.userid(), 0u);
        // Overwrites just the pieces that the push lists, since a move reports only the piece that
        // moved. The JSON has the shape of the server's room description, so the two compare
        // directly.
        for (const LudoChess& piece : player.ludochesslist())
            pieces[player.playerid()][piece.id() - 1] = {
                {"id", piece.id()}, {"type", LudoEnumCellType_Name(piece.cell().type())}, {"cell", piece.cell().id()}};
    }

    std::map<uint32_t, nlohmann::json> pieces;
};

/// Watches four bots to the end, checking the pushes against the server's own board. Returns the moves' bytes.
std::string WatchWholeMatch(uint64_t seed)
{
    TestServer server({.seed = seed});
    // A bot on the lowest seat starts the match by itself, so no start request is needed.
    server.SetSeats(QZServer::GameKind::Ludo, LudoRoomId, {Bot, Bot + 1, Bot + 2, Bot + 3});
    LudoClient watcher(server, 1);
    watcher.Forget();
    Mirror mirror;
    // Naming the message in the loop header keeps it alive while its list is walked.
    for (const auto start = watcher.AwaitInfo(Ludo_Sync_Game_Info); const auto& player : start.ludoplayerinfolist())
        mirror.Apply(player);

    std::string record;
    int captures = 0;
    // Three finishers end the match, as the fourth place is then settled. The count is taken
    // afresh from the ranks after each move.
    for (int finishers = 0; finishers < 3;)
    {
        const auto move = watcher.Await<LudoSyncChessMoveResult>(Ludo_Sync_Chess_Move_Result);
        record += move.SerializeAsString();
        mirror.Apply(move.playerinfo());
        // Present when the move sent a rival's piece back, which changes a second player's pieces
        // in the same push.
        if (move.has_gobackinfo())
            mirror.Apply(move.gobackinfo()), ++captures;

        finishers = 0;
        for (const auto room = LudoRoomOf(server); const auto& player : room.at("players"))
        {
            // The mirror has to match right after each move, so a push that left out a changed
            // piece would show up at once.
            EXPECT_EQ(mirror.pieces[player.at("playerId")], player.at("pieces"));
            finishers += player.at("rank") != 0;
        }
    }
    // A match without captures would leave that part of the mirror untested, so a new seed has to
    // produce at least one.
    EXPECT_GT(captures, 0);

    std::set<uint32_t> ranks;
    for (const auto end = watcher.AwaitInfo(Ludo_Sync_Game_End); const auto& player : end.ludoplayerinfolist())
        ranks.insert(player.userrank().value());
    // Being a set, it has four entries only if no two players share a rank.
    EXPECT_THAT(ranks, ElementsAre(1, 2, 3, 4));
    return record;
}

TEST(LudoMatch, BotsPlayAWholeMatchThatRepeatsWithItsSeed)
{
    // EXPECT_EQ would print both byte records in full on a mismatch.
    EXPECT_TRUE(WatchWholeMatch(5) == WatchWholeMatch(5));
}

TEST(LudoMatch, AStartFromWhichNobodyCouldMoveIsRefused)
{
    EXPECT_THROW(QZServer::Server({.ludo = {.startSteps = {56, 56, 56, 56}}}), std::runtime_error);
}

TEST(LudoMatch, ATurnIsPacedByTheAnimationsAndRefusesWhatIsOutOfPlace)
{
    // Cells run on from 13 for the second player, so green's second piece at step 2 stands on cell
    // 15. Red's first piece, at step 10, lands there with the 5.
    TestServer server({.ludo = {.startSteps = {10, 2, -1, -1}, .dice = {6, 5}}});
    LudoClient red(server, 1), green(server, 2), watcher(server, 3);
    EXPECT_EQ(red.Ask(Ludo_Req_Roll), PbBase::LudoTableNotInGame);
    const auto start = red.Start({1, 2});
    // Checks presence rather than value: the flags have to be sent even when false.
    EXPECT_TRUE(start.ludoplayerinfolist(1).has_auto_() && start.ludoplayerinfolist(1).has_win());

    const auto prompt = red.AwaitInfo(Ludo_Sync_To_Roll);
    EXPECT_EQ(std::tuple(prompt.masterpid(), prompt.state(), prompt.operation()), std::tuple(1u, GsRoll, Roll));
    EXPECT_GT(PbBase::ToMilliseconds(prompt.timeout()), PbBase::ToMilliseconds(prompt.curtimestamp()));
    EXPECT_EQ(green.Ask(Ludo_Req_Roll), PbBase::LudoIsNotCurPlayerRound);
    EXPECT_EQ(watcher.Ask(Ludo_Req_Roll), PbBase::LudoUserIsNotPlayer);
    EXPECT_EQ(red.Move(1, 6), PbBase::LudoOprationIsNotSelectChess);
    EXPECT_EQ(red.Ask(Ludo_Req_Roll), PbBase::OK);
    EXPECT_EQ(red.Ask(Ludo_Req_Roll), PbBase::LudoOprationIsNotRoll);
    // The 6 earned another roll, but only once the next prompt has come; the roll just before it
    // was refused.
    red.RollWhenAsked();

    const int64_t rolledAt = server.Now();
    const auto choice = red.AwaitInfo(Ludo_Sync_To_Select_Chess);
    EXPECT_GE(server.Now() - rolledAt, 700) << "the dice";
    EXPECT_EQ(choice.state(), GsMove);
    EXPECT_THAT(choice.pointlist(), ElementsAre(6, 5));
    // In turn: no such piece below 1 or above 4, a point that was not rolled, a piece that a 5
    // cannot bring out, and a huge point.
    for (const auto& [piece, point] : {std::pair{0u, 5u}, {5, 5}, {1, 4}, {3, 5}, {1, UINT32_MAX}})
        EXPECT_EQ(red.Move(piece, point), PbBase::LudoMovePointInvalid);

    EXPECT_EQ(red.Move(1, 5), PbBase::OK);
    const int64_t movedAt = server.Now();
    const auto move = watcher.Await<LudoSyncChessMoveResult>(Ludo_Sync_Chess_Move_Result);
    EXPECT_EQ(move.playerinfo().ShortDebugString(), "UserId: 1 PlayerId: 1 LudoChessList { Id: 1 Cell { Id: 15 } }");
    EXPECT_EQ(move.gobackinfo().ShortDebugString(),
              "UserId: 2 PlayerId: 2 LudoChessList { Id: 2 Cell { Id: 1 Type: BornArea } }");
    EXPECT_THAT(red.AwaitInfo(Ludo_Sync_To_Select_Chess).pointlist(), ElementsAre(6));
    // Five steps at six a second take 833 ms in whole numbers, and 650 more make 1483 ms before
    // the next prompt.
    EXPECT_GE(server.Now() - movedAt, 5 * 1000 / 6 + 650) << "the walk and the flight";
}

TEST(LudoMatch, RerollsArePaidForAndLimitedToTwoATurn)
{
    // The dice are used in order: 1 for the roll, then 2 and 3 for its rerolls.
    TestServer server({.ludo = {.dice = {1, 2, 3, 4, 5}}});
    server.SetWallet(1, {.diamonds = 1500});
    LudoClient red(server, 1);
    red.Start({1, Bot});
    EXPECT_EQ(red.Ask(Ludo_Req_Revoke_Point), PbBase::LudoCanNotRevokePoint);
    red.RollWhenAsked();

    // The first reroll costs 300 and the second 500, taking 1500 to 1200 and then 700.
    for (const auto& [point, balance] : {std::pair{2, 1200}, {3, 700}})
    {
        red.Forget();
        EXPECT_EQ(PbBase::ToAmount(red.Call<LudoRespRevokePoint>(Ludo_Req_Revoke_Point).diamond()), balance);
        EXPECT_THAT(red.Pending(), ElementsAre(Ludo_Sync_Revoke_Info, Ludo_Sync_Roll_Result));
        EXPECT_THAT(red.AwaitInfo(Ludo_Sync_Roll_Result).pointlist(), ElementsAre(point));
    }
    EXPECT_EQ(red.Ask(Ludo_Req_Revoke_Point), PbBase::LudoCanNotRevokePoint);

    // The bot's prompt has to be consumed first, so that the next one awaited is red's own.
    EXPECT_EQ(red.AwaitInfo(Ludo_Sync_To_Roll).masterpid(), 2u);
    EXPECT_EQ(red.Await<LudoSyncToRoll>(Ludo_Sync_To_Roll).revokeinfo().ShortDebugString(),
              "RemainTimes: 8 NeedDiamonds: 800");
    EXPECT_EQ(red.Ask(Ludo_Req_Roll), PbBase::OK);
    // The next reroll costs 800 and red has 700, so it is refused and the balance stays.
    EXPECT_EQ(red.Ask(Ludo_Req_Revoke_Point), PbBase::DiamondNotEnough);
    EXPECT_EQ(server.GetWallet(1).diamonds, 700);
}

TEST(LudoMatch, ARollCanBeReplacedUntilItsWindowClosesOrAPointIsSpent)
{
    TestServer server({.ludo = {.startSteps = {10, 2, -1, -1}, .dice = {4, 6, 6, 2}}});
    LudoClient red(server, 1);
    red.Start({1, Bot});
    red.RollWhenAsked();
    red.AwaitInfo(Ludo_Sync_To_Select_Chess);
    // The reroll turns the 4 into a 6, which calls for another roll. The 4 is gone, so moving by
    // it is refused.
    EXPECT_EQ(red.Ask(Ludo_Req_Revoke_Point), PbBase::OK);
    EXPECT_EQ(red.Move(1, 4), PbBase::LudoOprationIsNotSelectChess);

    red.RollWhenAsked();
    server.Advance(3000);
    EXPECT_EQ(red.Ask(Ludo_Req_Revoke_Point), PbBase::LudoCanNotRevokePoint);

    red.RollWhenAsked();
    EXPECT_THAT(red.AwaitInfo(Ludo_Sync_To_Select_Chess).pointlist(), ElementsAre(6, 6, 2));
    // The reroll window for the 2 is still open, but spending a point closes it.
    EXPECT_EQ(red.Move(1, 2), PbBase::OK);
    EXPECT_EQ(red.Ask(Ludo_Req_Revoke_Point), PbBase::LudoCanNotRevokePoint);
}

TEST(LudoMatch, ALostRollWaitsForTheRerollWindowUnlessTheOfferIsOff)
{
    TestServer server({.ludo = {.dice = {1, 1, 1}}});
    LudoClient red(server, 1);
    red.Start({1, Bot});
    red.RollWhenAsked();
    const int64_t rolledAt = server.Now();
    red.AwaitInfo(Ludo_Sync_To_Roll);
    // The dice take 700 ms and the reroll offer another 2000 before the turn moves on, even though
    // no piece can move.
    EXPECT_GE(server.Now() - rolledAt, 700 + 2000);

    LudoReqRevokeState request;
    request.set_revokeoff(true);
    EXPECT_TRUE(red.Call<LudoRespRevokeState>(Ludo_Req_Revoke_State, request).playerinfo().revokeoff().value());

    red.RollWhenAsked();
    EXPECT_EQ(red.Ask(Ludo_Req_Revoke_Point), PbBase::LudoCanNotRevokePoint);
    red.Forget();
    // With the offer off, the next prompt arrives within 1500 ms, sooner than the 2700 above.
    server.Advance(1500);
    EXPECT_THAT(red.Pending(), ElementsAre(Ludo_Sync_To_Roll));
    EXPECT_TRUE(red.Call<LudoRespRevokeState>(Ludo_Req_Revoke_State).playerinfo().has_revokeoff());
}

TEST(LudoMatch, ATimeOutTurnsAutoPlayOnUntilItIsCancelled)
{
    TestServer server({.ludo = {.dice = {6}}});
    LudoClient red(server, 1), green(server, 2);
    red.Start({1, 2});
    const int64_t deadline = PbBase::ToMilliseconds(red.AwaitInfo(Ludo_Sync_To_Roll).timeout());
    EXPECT_TRUE(green.Await<LudoSyncAuto>(Ludo_Sync_Auto).playerinfo().auto_().value());
    // The timeout in the prompt is exact: auto-play begins at that very moment, and red's roll
    // follows without further delay.
    EXPECT_EQ(server.Now(), deadline);
    EXPECT_THAT(red.Pending(), ElementsAre(Ludo_Sync_Auto, Ludo_Sync_Roll_Result));

    const auto cancelled = red.Call<LudoRespAuto>(Ludo_Req_Auto).playerinfo();
    EXPECT_TRUE(cancelled.has_auto_() && !cancelled.auto_().value());
    EXPECT_FALSE(green.Await<LudoSyncAuto>(Ludo_Sync_Auto).playerinfo().auto_().value());
    // The automatic 6 earned another roll. Five seconds later nothing has been played for red, so
    // cancelling really took effect.
    red.AwaitInfo(Ludo_Sync_To_Roll);
    server.Advance(5000);
    EXPECT_TRUE(red.Pending().empty());
}

TEST(LudoMatch, AReturningPlayerGetsTheTableAndThePendingPrompt)
{
    TestServer server({.ludo = {.startSteps = {3, -1, -1, -1}, .dice = {4}}});
    LudoClient yellow(server, 2);
    {
        LudoClient green(server, 1);
        EXPECT_TRUE(green.isFirstEnter);
        // Seat 0 stays empty, so user 1 sits on seat 1 and is player 2, yet comes first in the
        // player list.
        green.Start({0, 1, 2});
        green.RollWhenAsked();
    }
    const auto gone = yellow.Await<LudoSyncOffline>(Ludo_Sync_Offline);
    EXPECT_EQ(gone.ShortDebugString(), "PlayerInfo { UserId: 1 PlayerId: 2 Offline { value: true } } SeatID: 1");
    yellow.AwaitInfo(Ludo_Sync_To_Select_Chess);

    LudoClient green(server, 1);
    EXPECT_FALSE(green.isFirstEnter);
    // The table has to come before the prompt that refers to it.
    EXPECT_THAT(green.Pending(), ElementsAre(Ludo_Sync_Game_Info, Ludo_Sync_Offline, Ludo_Sync_To_Select_Chess));
    // Step 3 plus the second player's offset of 13 gives cell 16.
    EXPECT_EQ(green.AwaitInfo(Ludo_Sync_Game_Info).ludoplayerinfolist(0).ludochesslist(0).cell().id(), 16u);
    EXPECT_FALSE(yellow.Await<LudoSyncOffline>(Ludo_Sync_Offline).playerinfo().offline().value());
    EXPECT_EQ(green.Move(1, 4), PbBase::OK);
}

TEST(LudoMatch, AQuitterLosesTheTurnAndThePieces)
{
    TestServer server({.ludo = {.startSteps = {3, 9, 20, -1}}});
    LudoClient red(server, 1), green(server, 2), yellow(server, 3);
    red.Start({1, 2, 3});
    red.AwaitInfo(Ludo_Sync_To_Roll);
    EXPECT_EQ(red.Ask(Ludo_Req_Quit_Room), PbBase::OK);
    EXPECT_TRUE(red.Pending().empty()) << "a client that hears of its own quitting tells its host to leave";

    const auto quitter = yellow.Await<LudoSyncQuitGame>(Ludo_Sync_Quit_Game).quitplayerinfo();
    EXPECT_TRUE(quitter.quitgame().value());
    // The third piece was at step 20 and is back in its yard, where cells count from 0.
    EXPECT_EQ(quitter.ludochesslist(2).ShortDebugString(), "Id: 3 Cell { Id: 2 Type: BornArea }");
    EXPECT_THAT(yellow.Pending(), ElementsAre(Ludo_Sync_To_Roll));

    // Only green remains, which ends the match, but the quitters stay in the final list.
    EXPECT_EQ(yellow.Ask(Ludo_Req_Quit_Room), PbBase::OK);
    const auto end = green.AwaitInfo(Ludo_Sync_Game_End);
    EXPECT_EQ(end.ludoplayerinfolist_size(), 3);
    EXPECT_EQ(end.ludoplayerinfolist(1).userrank().value(), 1u);
}

TEST(LudoMatch, TheEndFeedsTheLeaderboardAndTheNextMatchStartsClean)
{
    TestServer server({.ludo = OneStepFromHome});
    LudoClient red(server, 1);
    std::optional<LudoClient> green(std::in_place, server, 2);
    red.Start({1, 2});
    // Leaves before the end, so that this player misses the final pushes and comes back during the
    // next match.
    green.reset();
    red.RollWhenAsked();
    red.AwaitInfo(Ludo_Sync_To_Select_Chess);
    EXPECT_EQ(red.Move(1, 1), PbBase::OK);

    const auto winner = red.Await<LudoSyncPlayerRank>(Ludo_Sync_Player_Rank_Result).playerinfo();
    EXPECT_TRUE(winner.win().value());
    EXPECT_EQ(winner.ludochesslist(0).cell().ShortDebugString(), "Id: 5 Type: Special");
    EXPECT_EQ(red.AwaitInfo(Ludo_Sync_Game_End).state(), GsSettle);
    EXPECT_EQ(red.AwaitInfo(Ludo_Sync_Game_Info).state(), GsReady);
    EXPECT_EQ(red.Call<PbBase::RespQueryRank>(Req_Query_Rank).myrankdata().score(), winner.score().value());

    // The list skips the empty seat, while player ids follow the seats: user 2 on seat 2 is player
    // 3 at index 1. The rank from the last match has been cleared.
    const auto again = red.Start({1, 0, 2});
    EXPECT_EQ(again.ludoplayerinfolist(0).userrank().value(), 0u);
    EXPECT_EQ(again.ludoplayerinfolist(1).playerid(), 3u);

    // Whoever missed the end still shows the old table, and has to drop it first.
    green.emplace(server, 2);
    EXPECT_EQ(green->AwaitInfo(Ludo_Sync_Game_Info).state(), GsReady);
    EXPECT_EQ(green->AwaitInfo(Ludo_Sync_Game_Info).state(), GsRoll);
}

} // namespace
} // namespace Testing
