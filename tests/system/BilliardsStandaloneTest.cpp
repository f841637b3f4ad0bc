/*
 * Plays billiards with no host app at all, so the user registers, logs in and picks a room on the
 * client's own screens. The helpers follow that path: credentials are submitted, a seat is taken,
 * the match starts and a stroke is played. The server's own record of the room serves as the proof
 * that something really happened. Pauses are put in at the login, in the lobby, in the room and
 * during a match, as each stage has a different state to return to.
 */
#include "qzserver/HostApi.h"
#include "system/PoolPlayer.h"

#include <gmock/gmock.h>

namespace Testing
{
namespace
{
using Json = nlohmann::json;
using testing::IsEmpty;

// Typing adds to what a field already holds, so an empty text leaves it unchanged.
void Submit(Driver& client, const std::string& account, const std::string& password, const std::string& button)
{
    for (const auto& [field, text] : {std::pair("InputName", account), {"InputPassword", password}})
    {
        client.Tap(field);
        client.Type(text);
    }
    client.Tap(button);
}

void PauseAndResume(Driver& client)
{
    client.App("pause");
    client.Step(10);
    client.App("resume");
    client.Step(240);
}

Json RoomOf(Driver& client, int roomId)
{
    return client.Request({{"do", "server"}, {"room", roomId}}).at("room");
}

// A failed ASSERT leaves only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to end
// the test as well.
void SitAndStart(Driver& client)
{
    ASSERT_TRUE(client.StepUntilShown("BtnJoin"));
    client.Tap("BtnJoin");
    ASSERT_TRUE(client.StepUntilShown("BtnStart", 1));
    client.Tap("BtnStart");
    ASSERT_TRUE(client.StepUntilShown("Cue", 5));
}

void Shoot(Driver& client, int roomId)
{
    PoolPlayer user(client, 0);
    ASSERT_TRUE(client.StepUntil([&] { return user.PlayIfDue(); }, 180));
    // The number is noted after the stroke, and the wait ends once the server reports another. A
    // room without a ring counts as 0.
    const Json ring = RoomOf(client, roomId).value("ring", 0);
    ASSERT_TRUE(client.StepUntil([&] { return RoomOf(client, roomId).value("ring", 0) != ring; }, 10));
}

TEST(BilliardsStandalone, ANewcomerRegistersLogsInJoinsSitsAndPlaysAcrossAPause)
{
    Driver client({"billiards", "--host", "none", "--seed", "1"});
    ASSERT_TRUE(client.StepUntilShown("BtnLogin"));
    // No one has logged in yet, so resuming has no token to log in with and must not try.
    PauseAndResume(client);
    EXPECT_FALSE(client.IsShown("BtnYes")) << "an empty token was sent and refused";

    client.Tap("BtnRegister");
    Submit(client, "mina", "secret7", "BtnRegister");
    ASSERT_TRUE(client.StepUntilShown("P_UILogin(Clone)"));
    // The password is one character short. The field shows six dots for it, and the lobby must
    // stay away for the whole wait.
    Submit(client, "mina", "secret", "BtnLogin");
    EXPECT_EQ(client.TextOf("InputPassword/Text"), "••••••");
    EXPECT_FALSE(client.StepUntilShown("btnJoinRoom", 1));
    // The fields still hold the last attempt: the name stays, and the 7 completes "secret" to
    // "secret7".
    Submit(client, "", "7", "BtnLogin");
    ASSERT_TRUE(client.StepUntilShown("btnJoinRoom"));
    EXPECT_EQ(client.TextOf("user/name"), "minaName");

    PauseAndResume(client);
    EXPECT_FALSE(client.IsShown("BtnYes")) << "the lobby has no room to go back to";
    client.Tap("InputJoinRoomId");
    client.Type("4242");
    client.Tap("btnJoinRoom");
    ASSERT_NO_FATAL_FAILURE(SitAndStart(client));
    // One stroke before the pause and one after it show that the match itself goes on, and not
    // just its picture.
    Shoot(client, 4242);
    PauseAndResume(client);
    Shoot(client, 4242);

    EXPECT_THAT(client.sent, IsEmpty());
    // The search for "secret" finds the full password "secret7" too, so neither attempt may appear
    // in the log.
    EXPECT_THAT(client.Log(), testing::Not(testing::HasSubstr("secret")));
    EXPECT_THAT(client.Errors(), IsEmpty());
    EXPECT_EQ(client.Finish(), 0);
}

TEST(BilliardsStandalone, AnEmojiInTheNameIsDrawnInTheLobbyAndTheIntro)
{
    Driver client({"billiards", "--host", "none", "--seed", "1"});
    ASSERT_TRUE(client.StepUntilShown("BtnLogin"));
    client.Tap("BtnRegister");
    Submit(client, "ali😀", "secret7", "BtnRegister");
    ASSERT_TRUE(client.StepUntilShown("P_UILogin(Clone)"));
    Submit(client, "ali😀", "secret7", "BtnLogin");
    ASSERT_TRUE(client.StepUntilShown("btnJoinRoom"));

    // An emoji left as it is has no glyph in the font.
    const auto drawn =
        testing::AllOf(testing::StartsWith("ali"), testing::EndsWith("Name"), testing::Not(testing::HasSubstr("😀")));
    EXPECT_THAT(client.TextOf("user/name"), drawn);
    client.Tap("btnJoinRoom");
    ASSERT_TRUE(client.StepUntilShown("BtnJoin"));
    client.Tap("BtnJoin");
    ASSERT_TRUE(client.StepUntilShown("BtnStart", 1));
    client.Tap("BtnStart");
    ASSERT_TRUE(client.StepUntilShown("VS", 5));
    EXPECT_THAT(client.TextOf("PlayerLeft/LabNickName"), drawn);
    EXPECT_THAT(client.Errors(), IsEmpty());
    EXPECT_EQ(client.Finish(), 0);
}

TEST(BilliardsStandalone, ACreatedRoomIsTheOneThatAReconnectionEnters)
{
    constexpr int FirstCreatedRoom = 1001;
    Driver client({"billiards", "--host", "none", "--seed", "1"});
    ASSERT_TRUE(client.StepUntilShown("BtnLogin"));
    Submit(client, "tester", "tester", "BtnLogin");
    ASSERT_TRUE(client.StepUntilShown("btnCreatRoom"));
    client.Tap("InputRoomPassword");
    client.Type("sesame");
    client.Tap("btnCreatRoom");
    ASSERT_TRUE(client.StepUntilShown("BtnJoin"));

    // The pause comes before a seat is taken, so the client has to return to the room it created,
    // password included.
    PauseAndResume(client);
    ASSERT_NO_FATAL_FAILURE(SitAndStart(client));
    // Asking for room 1001 ties the match to the created room, and an id from FirstBotId upwards
    // shows that a bot took the second seat.
    EXPECT_GE(RoomOf(client, FirstCreatedRoom).at("seats").at(1), QZServer::FirstBotId);
    EXPECT_THAT(client.Log(), testing::Not(testing::HasSubstr("sesame")));
    EXPECT_THAT(client.Errors(), IsEmpty());
    EXPECT_EQ(client.Finish(), 0);
}
} // namespace
} // namespace Testing
