/*
 * Plays Ludo matches with LudoPlayer and checks the result list, the sounds, the drawing cost and
 * the messages to the host. LudoPlayer compares the board with the server before each answer it
 * gives, so playing on is itself a check. A match goes from StartMatch through Play, and
 * CloseResults may follow only once it is over. One test starts a second match in the same client
 * to show that nothing is left of the first; another repeats a match from each seat and as a
 * watcher, with a pause in the middle.
 */
#include "system/LudoPlayer.h"

#include <gmock/gmock.h>

namespace Testing
{
namespace
{

using Json = nlohmann::json;
using testing::Contains;
using testing::IsEmpty;

constexpr const char* ResultList = "P_UIGameRank(Clone)";

/// Checks the result list against the server's ranks, and closes it.
void CloseResults(Driver& client, LudoPlayer& user)
{
    // A failed ASSERT here returns to the test, which goes on; it does not end the test.
    ASSERT_TRUE(client.StepUntilShown("RewardText"));
    EXPECT_TRUE(user.BoardAgreesWithServer());
    EXPECT_EQ(user.FindAll("P_Game_RankItem(Clone)").size(), user.Room().at("players").size());
    client.Step(30);
    client.Tap("Foot/Close");
    ASSERT_TRUE(client.StepUntilGone(ResultList));
    ASSERT_TRUE(client.StepUntilShown("P_UIWait(Clone)"));
    EXPECT_FALSE(client.IsShown("ChessArea"));
}

TEST(LudoMatch, AWholeMatchOfTwoIsFollowedByACleanOne)
{
    Driver client({"ludo", "--seed", "2", "--seats", "1,0,9001,0"});
    LudoPlayer user(client);
    user.StartMatch();
    user.Play();
    CloseResults(client, user);
    for (const char* sound : {"A_Game_DiceRoll", "A_Game_ChessMove", "A_Game_ArriveEnd", "A_Game_Win"})
        EXPECT_THAT(client.sounds, Contains(sound));

    // In another colour, against more rivals.
    client.Request({{"do", "seats"}, {"seats", {0, 1, 9002, 9003}}});
    client.Step(6);
    user.StartMatch();
    // User 1 is at index 1 of the new seats, and player ids count from 1.
    EXPECT_EQ(user.PlayerId(), 2);
    // Nobody can have finished yet, so a rank on screen would be left from the first match.
    EXPECT_FALSE(client.IsShown("Widget/Rank"));
    user.Play(30);

    std::vector<int> states;
    for (const Json& message : client.SentNamed("SendGameState"))
        states.push_back(message.at("data").at("state"));
    // The first match begins and ends, 1 then 0. The second only begins, as 30 prompts do not
    // finish it.
    EXPECT_EQ(states, (std::vector{1, 0, 1}));
    EXPECT_THAT(client.Errors(), IsEmpty());
    EXPECT_EQ(client.Finish(), 0);
}

TEST(LudoMatch, AWholeMatchOfFourIsDrawnInFewCalls)
{
    // This seed gives one of the shorter matches, of about 500 rolls.
    Driver client({"ludo", "--seed", "4"});
    LudoPlayer user(client);
    user.StartMatch();
    user.Play(150);

    // With our own pieces marked, and held points on the panel.
    while (user.AwaitOwnTurn() && user.Room().at("operation") == "Roll")
        user.Play(1);
    // The loop above stops at a prompt of ours that is not a roll, which leaves choosing a piece.
    // It also stops if the match ends, and then this fails.
    ASSERT_TRUE(client.IsShown("FlickerImage"));
    const TempFolder pictures;
    client.Screenshot(pictures.Path() / "board.png");
    EXPECT_LE(client.Request({{"do", "stats"}}).at("drawCalls"), 24);

    user.Play();
    EXPECT_THAT(client.sounds, Contains("A_Game_TickBack"));
    CloseResults(client, user);
    EXPECT_THAT(client.Errors(), IsEmpty());
    EXPECT_EQ(client.Finish(), 0);
}

// One seating and screen size to play through. `seats` and `screen` go to the client's options as
// they are, with 0 for an empty seat.
struct Viewpoint
{
    std::string name;
    std::string seats;
    std::string screen;
    /// The seats of the heads on screen, clockwise from the bottom left.
    std::vector<int> heads;
};

// Googletest finds this by its argument's type, and PrintToStringParamName makes the test's name
// from it. Names must therefore be unique and hold only letters, digits and underscores.
void PrintTo(const Viewpoint& viewpoint, std::ostream* out)
{
    *out << viewpoint.name;
}

using LudoViewpoint = testing::TestWithParam<Viewpoint>;

// Compares the positions last reported to the host with the objects on screen. Reports and heads
// are paired by index, so both must come in the order of `seats`.
void ExpectReportsToMatchScreen(Driver& client, LudoPlayer& user, const std::vector<int>& seats)
{
    const Json heads = user.FindAll("Head/Icon");
    const Json reported = client.SentNamed("SyncPlayerPos").back().at("data").at("playerPosList");
    ASSERT_EQ(reported.size(), seats.size());
    for (size_t i = 0; i < seats.size(); ++i)
    {
        EXPECT_EQ(reported[i].at("pos"), seats[i]);
        EXPECT_NEAR(reported[i].at("posX"), heads.at(i).at("centre")[0], 0.1);
        EXPECT_NEAR(reported[i].at("posY"), heads.at(i).at("centre")[1], 0.1);
        EXPECT_NEAR(reported[i].at("size"), heads.at(i).at("rect")[2], 0.1);
    }

    const Json chat = client.SentNamed("SyncMessageListPos").back().at("data");
    // A rect is left, bottom, width and height, so the right edge is [0] + [2] and the top is [1]
    // + [3].
    const std::vector<double> area = client.Find("P_UIGame(Clone)/ChatPos").at("rect");
    EXPECT_NEAR(chat.at("start"), area[0], 0.1);
    EXPECT_NEAR(chat.at("bottom"), area[1], 0.1);
    EXPECT_NEAR(chat.at("end"), area[0] + area[2], 0.1);
    EXPECT_NEAR(chat.at("top"), area[1] + area[3], 0.1);
    // Y grows upwards: the chat area has to end below our name.
    EXPECT_LE(chat.at("top"), client.Find("Player0/Widget/Name").at("rect")[1]);
}

TEST_P(LudoViewpoint, TheBoardFollowsTheServerAcrossAPause)
{
    // One piece goes all the way from its base.
    Driver client({"ludo", "--seed", "4", "--seats", GetParam().seats, "--size", GetParam().screen, "--ludo-start",
                   "-1,48,56,56"});
    LudoPlayer user(client);
    user.StartMatch();
    ASSERT_TRUE(user.AwaitPrompt());
    client.Step(60);
    ExpectReportsToMatchScreen(client, user, GetParam().heads);
    user.Play(20);

    // Long enough for our turn to run out, and for the others to play on.
    const Json before = user.Room().at("players");
    client.App("pause");
    client.Step(30 * 60);
    client.App("resume");
    user.AwaitReturn();
    // If no piece had moved during the pause, the return would prove nothing.
    EXPECT_NE(user.Room().at("players"), before);

    // Each further answer compares the board again, so a client that came back with a wrong board
    // fails here.
    user.Play();
    CloseResults(client, user);
    EXPECT_THAT(client.Errors(), IsEmpty());
    EXPECT_EQ(client.Finish(), 0);
}

// For Player2, the user's own seat 1 comes first, then 3 and 0, as seat 2 is empty. The watcher
// has no seat, so the order starts from seat 0.
INSTANTIATE_TEST_SUITE_P(As, LudoViewpoint,
                         testing::Values(Viewpoint{"Player1", "1,9001,9002,0", "750x1334", {0, 1, 2}},
                                         Viewpoint{"Player2", "9001,1,0,9002", "720x1600", {1, 3, 0}},
                                         Viewpoint{"Player3", "0,9001,1,9002", "1536x2048", {2, 3, 1}},
                                         Viewpoint{"Player4", "9001,0,9002,1", "1080x1920", {3, 0, 2}},
                                         Viewpoint{"Watcher", "9001,9002,0,9003", "750x1334", {0, 1, 3}}),
                         testing::PrintToStringParamName());

} // namespace
} // namespace Testing
