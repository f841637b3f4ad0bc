/*
 * Runs the program without a host, so that it brings its own login, registration, choice of room
 * and language. The tests walk through these pages by taps and typed text, then hand over to
 * LudoPlayer for seats and play. Pauses and a cut connection are put in between, since the program
 * has to carry on from whichever page it was on.
 */
#include "system/LudoPlayer.h"

#include <gmock/gmock.h>

#include <fstream>

namespace Testing
{
namespace
{

using Json = nlohmann::json;
using testing::HasSubstr;
using testing::IsEmpty;

// The server gives this id to the first account registered on it. LudoPlayer needs it to find our
// seat, as its default of 1 is another user.
constexpr uint32_t FirstAccountId = 100'001;

// Typing adds to what the field holds: "secret" followed by "7" makes "secret7".
void Fill(Driver& client, const std::string& field, const std::string& text)
{
    client.Tap(field);
    client.Type(text);
    client.Step();
}

void GoAwayAndComeBack(Driver& client)
{
    client.App("pause");
    client.Step(10);
    client.App("resume");
    // What follows is often a check that something did not appear, so a reconnection gets time to
    // do its worst first.
    client.Step(240);
}

TEST(LudoStandalone, ANewcomerRegistersLogsInJoinsSitsAndPlaysAcrossAPause)
{
    Driver client({"ludo", "--host", "none", "--room", "4242", "--seed", "1"});
    LudoPlayer user(client, FirstAccountId);
    ASSERT_TRUE(client.StepUntilShown("BtnLogin"));
    GoAwayAndComeBack(client);
    EXPECT_FALSE(client.IsShown("P_QZMessageBox(Clone)")) << "an empty token was sent";

    // Both pages have a button of this name: the first tap opens the form, the second sends it.
    client.Tap("BtnRegister");
    Fill(client, "InputName", "mina");
    Fill(client, "InputPassword", "secret7");
    client.Tap("BtnRegister");
    ASSERT_TRUE(client.StepUntilShown("P_UILogin(Clone)"));

    Fill(client, "InputName", "mina");
    Fill(client, "InputPassword", "secret");
    EXPECT_EQ(client.TextOf("InputPassword/Text"), "••••••");
    client.Tap("BtnLogin");
    // The password is one character short, so the login has to be refused. The name stays in its
    // field for the second try.
    EXPECT_FALSE(client.StepUntilShown("btnJoinRoom", 1));
    Fill(client, "InputPassword", "7");
    client.Tap("BtnLogin");
    ASSERT_TRUE(client.StepUntilShown("btnJoinRoom"));

    Fill(client, "InputJoinRoomId", "4242");
    client.Type("x"); // No number any more, so the last one holds.
    client.Tap("btnJoinRoom");
    ASSERT_TRUE(client.StepUntilShown("SeatBtn"));

    const auto sitsOn = [&](size_t seat) { return user.Room().at("seats").at(seat) == FirstAccountId; };
    user.TapAt(user.FindAll("SeatBtn").at(2));
    ASSERT_TRUE(client.StepUntilShown("UnMicBtn", 1));
    EXPECT_TRUE(sitsOn(2));
    EXPECT_EQ(user.FindAll("P_Room_UserItem(Clone)/Name").at(2).at("text"), "minaName");
    // A tap on our own seat stands up again, which brings JoinBtn back.
    user.TapAt(user.FindAll("SeatBtn").at(2));
    ASSERT_TRUE(client.StepUntilShown("JoinBtn", 1));
    client.Tap("JoinBtn");
    ASSERT_TRUE(client.StepUntilShown("StartBtn", 1));

    user.StartMatch();
    user.Play(12);
    GoAwayAndComeBack(client);
    // Has to come before playing on, because it cancels an auto play that the absence may have
    // started.
    user.AwaitReturn();
    user.Play(12);

    EXPECT_THAT(client.sent, IsEmpty());
    // Covers both the mistyped and the right password, as one begins with the other.
    EXPECT_THAT(client.Log(), testing::Not(HasSubstr("secret")));
    EXPECT_THAT(client.Errors(), IsEmpty());
    EXPECT_EQ(client.Finish(), 0);
}

TEST(LudoStandalone, TheQuickLoginLeadsIntoARoomOfItsOwnChoosing)
{
    Driver client({"ludo", "--host", "none", "--panel", "Ludo::UILoginBK"});
    ASSERT_TRUE(client.StepUntilShown("item(Clone)"));
    EXPECT_EQ(LudoPlayer(client).FindAll("item(Clone)").size(), 8u);
    client.Tap("item(Clone)");
    ASSERT_TRUE(client.StepUntilShown("btnJoinRoom"));
    client.Tap("btnJoinRoom");
    ASSERT_TRUE(client.StepUntilShown("JoinBtn"));
    client.Tap("JoinBtn");
    EXPECT_TRUE(client.StepUntilShown("StartBtn"));
    EXPECT_THAT(client.Errors(), IsEmpty());
    EXPECT_EQ(client.Finish(), 0);
}

TEST(LudoStandalone, AReconnectionBeforeARoomIsJoinedLeavesTheChoiceOfRoomToTheUser)
{
    Driver client({"ludo", "--host", "none", "--panel", "Ludo::UILoginBK"});
    ASSERT_TRUE(client.StepUntilShown("item(Clone)"));
    client.Tap("item(Clone)");
    ASSERT_TRUE(client.StepUntilShown("btnJoinRoom"));

    GoAwayAndComeBack(client);
    client.Request({{"do", "server"}, {"drop", true}});
    ASSERT_TRUE(client.StepUntilShown("BtnYes"));
    client.Tap("BtnYes");
    ASSERT_TRUE(client.StepUntilGone(Driver::RelinkSpinner));
    // Gives an unwanted room time to open before its absence is checked.
    client.Step(120);
    EXPECT_FALSE(client.IsShown("P_UIRoom(Clone)"));

    // Logged in again, the user can join.
    client.Tap("btnJoinRoom");
    EXPECT_TRUE(client.StepUntilShown("JoinBtn"));
    // The cut may log failed heartbeats and nothing else. An empty list passes too.
    EXPECT_THAT(client.Errors(), testing::Each(HasSubstr("HeartBeat Resp = null")));
    EXPECT_EQ(client.Finish(), 0);
}

TEST(LudoStandalone, TheChosenLanguageIsStored)
{
    // Declared before the client, so the folder is removed after the program that writes into it
    // is gone.
    const TempFolder data;
    Driver client({"ludo", "--host", "none", "--data-dir", data.Path()});
    LudoPlayer user(client);
    ASSERT_TRUE(client.StepUntilShown("BtnLanguage"));
    client.Tap("BtnLanguage");
    const Json entries = user.FindAll("LangItem(Clone)");
    ASSERT_EQ(entries.size(), 9u);
    user.TapAt(entries.at(7));
    client.Tap("BtnClose");
    EXPECT_FALSE(client.IsShown("P_UILanguage(Clone)"));
    EXPECT_EQ(client.Finish(), 0);
    // Read after Finish, when the program has ended. A missing file makes parse throw, which fails
    // the test.
    EXPECT_EQ(Json::parse(std::ifstream(data.Path() / "preferences.json")).at("local_language"), "Thai");
}

} // namespace
} // namespace Testing
