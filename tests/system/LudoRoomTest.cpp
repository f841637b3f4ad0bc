/*
 * Runs the room, its messages to and from the host, short matches, the test entry and the
 * leaderboard end to end. A Driver starts the program with a command line, steps it, taps what is
 * on screen and records what the host is sent, while LudoPlayer asks the server for its view and
 * plays the prompts. What the screen shows is held against one of those two. Every test launches
 * its own program and ends by checking the exit code.
 */
#include "system/LudoPlayer.h"

#include <gmock/gmock.h>

namespace Testing
{
namespace
{

using Json = nlohmann::json;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr const char* Waiting = "P_UIWait(Clone)";

// Belongs at the end of a test, since Finish gives the exit code. Both checks are EXPECT, so a
// logged error does not hide a bad exit code. Tests that provoke an error call Finish themselves.
void ExpectCleanExit(Driver& client)
{
    EXPECT_THAT(client.Errors(), IsEmpty());
    EXPECT_EQ(client.Finish(), 0);
}

TEST(LudoRoom, TellsTheHostWhereTheHeadsAndTheFreeSpaceAre)
{
    Driver client({"ludo", "--size", "720x1600"});
    ASSERT_TRUE(client.StepUntil([&] { return !client.SentNamed("SyncPlayerPos").empty(); }));

    const Json heads = LudoPlayer(client).FindAll("P_Room_UserItem(Clone)/Icon");
    const Json reported = client.SentNamed("SyncPlayerPos").at(0).at("data").at("playerPosList");
    ASSERT_EQ(reported.size(), 4u);
    // Seats count from 0 and the heads come in drawing order, so this also relies on the heads
    // being drawn in the order of the seats.
    for (size_t seat = 0; seat < reported.size(); ++seat)
    {
        EXPECT_EQ(reported[seat].at("pos"), seat);
        EXPECT_NEAR(reported[seat].at("posX"), heads.at(seat).at("centre").at(0), 0.01);
        EXPECT_NEAR(reported[seat].at("posY"), heads.at(seat).at("centre").at(1), 0.01);
        EXPECT_NEAR(reported[seat].at("size"), heads.at(seat).at("rect").at(2), 0.01);
    }

    const Json chat = client.SentNamed("SyncMessageListPos").at(0).at("data");
    // A rect is left, bottom, width and height, with y growing upwards; the far edges are
    // therefore sums.
    const std::array<double, 4> area = client.Find("ChatPos").at("rect");
    EXPECT_NEAR(chat.at("start"), area[0], 0.01);
    EXPECT_NEAR(chat.at("bottom"), area[1], 0.01);
    EXPECT_NEAR(chat.at("end"), area[0] + area[2], 0.01);
    EXPECT_NEAR(chat.at("top"), area[1] + area[3], 0.01);
    // The third index is a height. It serves as the upper edge of the bottom bar, which holds as
    // long as the bar starts at y 0.
    EXPECT_GE(chat.at("bottom"), client.Find("Widget/Bottom").at("rect").at(3));
    EXPECT_LE(chat.at("top"), client.Find("Widget/Rule").at("rect").at(1));
    ExpectCleanExit(client);
}

TEST(LudoRoom, TheHostsHeaderStaysClearOfTheSeatsDuringAndAfterAMatch)
{
    for (const char* size : {"750x1334", "720x1600"})
    {
        SCOPED_TRACE(size);
        // One step from home each, so that the winners' crowns soon show.
        Driver client(
            {"ludo", "--size", size, "--ludo-start", "55,55,55,55", "--ludo-dice", "1,1,1,1,1,1,1,1,1,1,1,1"});
        LudoPlayer player(client);

        // The canvas is scaled from 750x1334 to fit the screen, and the header takes its top 100.
        const Json canvas = client.Find("Canvas").at("rect");
        const double width = canvas[2], height = canvas[3];
        // The smaller ratio decides the scale. At 720x1600 it is 720 / 750 = 0.96, so the header
        // takes 96 pixels and ends at 1504; at 750x1334 it ends at 1234.
        const double headerBottom = height - 100 * std::min(width / 750, height / 1334);
        const auto expectClear = [&] {
            for (const Json& object : client.Tree())
            {
                const std::string& path = object.at("path");
                if (path.find("/PlayerLayout/") != std::string::npos && object.contains("rect"))
                    EXPECT_LE(object.at("rect")[1].get<double>() + object.at("rect")[3].get<double>(),
                              headerBottom + 0.01)
                        << path;
            }
        };

        player.StartMatch();
        client.Step(30);
        expectClear();
        // Without a count this plays to the end of the match, so the second check sees the seats
        // with the result list open.
        player.Play();
        ASSERT_TRUE(client.StepUntilShown("P_UIGameRank(Clone)"));
        expectClear();
        ExpectCleanExit(client);
    }
}

TEST(LudoRoom, AVisitorSitsSpeaksMovesAndComesBackFromTheBackground)
{
    Driver client({"ludo", "--lang", "en", "--seats", "0,0,0,0"});
    LudoPlayer user(client);
    // Polls the server instead of the screen, because a tap takes effect there only after some
    // steps. The seats list user ids in seat order, with 0 for a free one.
    const auto serverSeats = [&](const Json& seats) {
        return client.StepUntil([&] { return user.Room().at("seats") == seats; }, 2);
    };
    ASSERT_TRUE(client.StepUntilShown("JoinBtn"));
    client.Tap("JoinBtn");
    EXPECT_TRUE(serverSeats({1, 0, 0, 0}));

    // One seat is taken at this point, so Start brings a toast and no match.
    client.Tap("StartBtn");
    EXPECT_TRUE(client.StepUntilShown("P_UIToast(Clone)", 1));
    client.Tap("UnMicBtn");
    EXPECT_TRUE(client.StepUntilShown("SpeakAnim", 1));
    client.Tap("MicBtn");
    EXPECT_TRUE(client.StepUntilGone("SpeakAnim", 1));
    // The list's type is deduced from its first entry alone, which is why that one spells out
    // std::pair and the others need not.
    for (const auto& [button, message] :
         {std::pair("GiftBtn", "OpenGiftPanel"), {"EmojiBtn", "OpenEmojiPanel"}, {"ChatBtn", "OpenChatPanel"}})
    {
        client.Tap(button);
        EXPECT_EQ(client.SentNamed(message).size(), 1u) << message;
    }

    client.App("pause");
    client.Step(10);
    client.App("resume");
    // The first request came with entering the room, the second comes with the return. The entry
    // itself must not be reported to the host again, hence the count of 1 below.
    ASSERT_TRUE(client.StepUntil([&] { return client.SentNamed("GetRoomInfo").size() == 2; }));
    ASSERT_TRUE(client.StepUntilGone(Driver::RelinkSpinner));
    EXPECT_EQ(client.SentNamed("SendEnterRoomSuccess").size(), 1u);
    // Our own seat keeps its button, so index 2 is the third seat. The expected list also shows
    // that the first seat is given up by the move.
    user.TapAt(user.FindAll("SeatBtn").at(2));
    EXPECT_TRUE(serverSeats({0, 0, 1, 0}));
    ExpectCleanExit(client);
}

TEST(LudoRoom, TheHostsQuitOrCloseEndsTheModuleWithoutAWordBack)
{
    const struct
    {
        const char* message;
        bool isCutOff;
    } cases[] = {{"SyncQuitRoom", false}, {"SyncQuitRoom", true}, {"SyncCloseRoom", false}};
    for (const auto& [message, isCutOff] : cases)
    {
        SCOPED_TRACE(std::string(message) + (isCutOff ? " while cut off" : ""));
        Driver client({"ludo"});
        ASSERT_TRUE(client.StepUntilShown("StartBtn"));
        // When cut off, the module gets the host's message without a connection and must still end
        // instead of linking up again.
        client.Request({{"do", "server"}, {"drop", isCutOff}});
        client.Host(Json{{"name", message}}.dump());

        client.Step(600); // Long enough to reconnect, were the module still running.
        EXPECT_EQ(client.Request({{"do", "server"}}).at("connections"), 0);
        EXPECT_FALSE(client.IsShown(Waiting) || client.IsShown("P_UIRoom(Clone)"));
        EXPECT_THAT(client.SentNamed("QuitRoom"), IsEmpty());
        EXPECT_EQ(client.Finish(), 0);
    }
}

TEST(LudoRoom, TheSimulatorReachesAMatch)
{
    Driver client({"ludo", "--host", "simulator", "--seed", "1"});
    LudoPlayer user(client);
    user.StartMatch();
    user.Play(4);
    ExpectCleanExit(client);
}

TEST(LudoRoom, TheTestEntryStopsOnABadSeatAndOtherwiseReachesTheRoomWithoutLoggingATokenOfItsList)
{
    Driver client({"ludo", "--host", "simulator", "--scene", "ludoTest"});
    client.Tap("InputField");
    client.Type("x");
    client.Tap("TestEntry/Button");
    client.Step(10);
    // This one error is expected. The same count at the end shows that the second attempt, with a
    // valid seat, adds none.
    EXPECT_EQ(client.Errors().size(), 1u);

    client.Tap("InputField");
    client.Request({{"do", "key"}, {"key", "backspace"}});
    client.Type("0");
    client.Tap("TestEntry/Button");
    EXPECT_TRUE(client.StepUntilShown("StartBtn"));
    EXPECT_THAT(client.Log(), Not(HasSubstr(client.Request({{"do", "server"}}).at("token").get<std::string>())));
    EXPECT_EQ(client.Errors().size(), 1u);
    EXPECT_EQ(client.Finish(), 0);
}

TEST(LudoRoom, TheLeaderboardPagesAsItIsDragged)
{
    Driver client({"ludo", "--panel", "Ludo::UIRank"});
    Json scores = Json::array();
    // Rank 1 is user 101 with 999 points and rank 24 is user 124 with 976, which leaves us in
    // place 25.
    for (int rank = 1; rank <= 24; ++rank)
        scores.push_back({100 + rank, 1000 - rank});
    client.Request({{"do", "server"}, {"scores", scores}});
    ASSERT_TRUE(client.StepUntilShown("Content/0/RankIcon"));
    EXPECT_EQ(client.TextOf("MyRank/LabRank"), "25");

    // Rows count from 0, so Content/24 is the 25th and shows that the list has loaded to its end.
    // The limit of 8 drags stops the loop if that row does not come; the score check then decides.
    for (int drag = 0; drag < 8 && !client.IsShown("Content/24"); ++drag)
    {
        client.Pointer("down", 375, 300);
        for (int y = 300; y <= 900; y += 60)
        {
            client.Pointer("move", 375, y);
            client.Step();
        }
        client.Pointer("up", 375, 900);
        client.Step(30);
    }
    EXPECT_EQ(client.TextOf("Content/23/LabScore"), "976");
    client.Tap("BtnClose");
    EXPECT_FALSE(client.IsShown("P_UIRank(Clone)"));
    ExpectCleanExit(client);
}

} // namespace
} // namespace Testing
