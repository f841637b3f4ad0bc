/*
 * Runs the billiards client inside a room that a host app has opened, and checks their talk in
 * both directions. The user list that the host pushes decides which seats and buttons show, and
 * the client reports positions, quits and follows back. A test enters the room, pushes messages as
 * the host or taps controls, steps some frames and then reads the screen or the messages sent.
 * Tests of a match between two users run on a PoolRoom instead of a lone Driver.
 */
#include "system/PoolRoom.h"

#include <gmock/gmock.h>

#include <set>

namespace Testing
{
namespace
{
using Json = nlohmann::json;
using testing::IsEmpty;

constexpr const char* ReadyScreen = "P_UIRoomReady(Clone)";
constexpr int DefaultRoom = 10001;

/// Left, bottom, width and height.
using Box = std::array<double, 4>;

// Speaks as the host, then steps two frames so that the client can act on the message before the
// caller looks.
void Tell(Driver& client, const char* name, const Json& data = Json::object())
{
    client.Host(Json{{"name", name}, {"data", data}}.dump());
    client.Step(2);
}

/// Each entry overrides what it names of an ordinary user's.
void TellSeats(Driver& client, const std::vector<Json>& users, bool displayMessage = true)
{
    Json list;
    for (const Json& user : users)
    {
        list.push_back({{"nickName", "Guest"},
                        {"sex", 1},
                        {"headAvatar", ""},
                        {"micStatus", 0},
                        {"isLock", false},
                        {"isForbidden", false},
                        {"ring", ""},
                        {"frame", ""}});
        // The given keys win over the defaults above, so a test states only what matters to it,
        // such as micStatus 1 for an open microphone.
        list.back().update(user);
    }
    Tell(client, "SyncRoomInfo",
         {{"roomId", DefaultRoom},
          {"roomName", ""},
          {"hotNum", 1},
          {"displayMessage", displayMessage},
          {"userList", list}});
}

Json Sitting(int userId, int seat, Json more = Json::object())
{
    // The user and seat are written last and so replace the same keys in the extras. Seat -1
    // stands for a user in the room who has no seat.
    more.update({{"userId", userId}, {"seatPos", seat}});
    return more;
}

/// Returns once the stand-in host has nothing more to say about the seats.
void EnterRoom(Driver& client)
{
    ASSERT_TRUE(client.StepUntilShown(ReadyScreen));
    client.Step(90);
}

void StartMatch(PoolRoom& room)
{
    // Both conditions are needed: the seats must be those of users 1 and 2, and the first client
    // must already offer the button that is tapped next.
    room.StepUntil([&] { return room.Describe().at("seats") == Json{1, 2} && room.Client(0).IsShown("BtnStart"); });
    room.Client(0).Tap("BtnStart");
    room.StepUntilAllShow("Cue");
}

// Checks that the area last reported to the host is the one on the screen, and that none of the
// given controls reaches into it.
void ExpectChatArea(Driver& client, const std::string& area, const std::vector<std::string>& controls)
{
    client.Step(40);
    // The client may have reported several areas by now, and only the latest belongs to the
    // present layout.
    const Json sent = client.SentNamed("SyncMessageListPos").back().at("data");
    const double left = sent.at("start"), right = sent.at("end"), bottom = sent.at("bottom"), top = sent.at("top");
    const Box shown = client.Find(area).at("rect");
    // The message holds edges where the tree holds a size, so start 10, end 110, bottom 20 and top
    // 70 become the box 10, 20, 100, 50.
    EXPECT_THAT((Box{left, bottom, right - left, top - bottom}), testing::Pointwise(testing::DoubleNear(0.02), shown));
    for (const std::string& control : controls)
    {
        const auto [x, y, width, height] = client.Find(control).at("rect").get<Box>();
        // A control is clear of the area if it lies wholly to the right, left, above or below.
        // Touching edges count as clear, and the last case allows 0.02 for rounding.
        EXPECT_TRUE(x >= right || x + width <= left || y >= top || y + height <= bottom + 0.02) << control;
    }
}

TEST(BilliardsRoom, TheHostIsToldWhereTheHeadsAndTheChatAre)
{
    // The layout depends on the screen's shape, so a narrow phone and a nearly square tablet are
    // tried besides the 750x1334 one.
    for (const char* size : {"750x1334", "720x1600", "1536x2048"})
    {
        SCOPED_TRACE(size);
        Driver client({"billiards", "--size", size});
        EnterRoom(client);
        const Json heads = client.Request({{"do", "tree"}, {"path", "RoomSeatItem(Clone)/Icon"}}).at("objects");
        // The first report is the one made on entering, before a match or another list could have
        // moved the heads.
        const Json sent = client.SentNamed("SyncPlayerPos").at(0).at("data").at("playerPosList");
        for (const int seat : {0, 1})
        {
            EXPECT_NEAR(sent.at(seat).at("posX"), heads.at(seat).at("centre")[0], 0.02);
            EXPECT_NEAR(sent.at(seat).at("posY"), heads.at(seat).at("centre")[1], 0.02);
            EXPECT_NEAR(sent.at(seat).at("size"), heads.at(seat).at("rect")[2], 0.02);
        }
        ExpectChatArea(client, "Bg/ChatPos", {"RuleBg", "BottomPanel"});

        client.Tap("BtnStart");
        // The match has its own chat area, and opening the chat replaces it by a larger set of
        // controls to keep clear of, the closing button among them.
        ExpectChatArea(client, "OneChatPos", {"Angle", "Power", "BottomPanel"});
        client.Tap("BtnChatMsg");
        ExpectChatArea(client, "Widget/ChatPos", {"Angle", "Power", "BottomPanel", "BtnCloseChatMsg"});

        // User 1 keeps the seat and only the permission to show messages goes, so the tap that
        // opened the chat before must now bring up neither area.
        TellSeats(client, {Sitting(1, 0), Sitting(9001, 1)}, false);
        client.Tap("BtnChatMsg");
        client.Step(40);
        EXPECT_FALSE(client.IsShown("Widget/ChatPos") || client.IsShown("OneChatPos")) << "the host forbids the chat";
        EXPECT_THAT(client.Errors(), IsEmpty());
    }
}

TEST(BilliardsRoom, SeatsAndButtonsFollowTheHostsList)
{
    Driver client({"billiards", "--seats", "0,0"});
    EnterRoom(client);
    // The client is user 1. Without a seat it may join while one is free; with both taken by
    // others nothing shows. A locked seat shows Lock in place of Add. In the last case user 2
    // holds the first seat, so user 1 gets no start button, and the host's ban shows the
    // microphone as muted although micStatus is 1.
    const struct
    {
        std::vector<Json> users;
        std::set<std::string> shown;
    } cases[] = {
        {{Sitting(1, -1), Sitting(5, -1), Sitting(2, 0)}, {"BtnJoin", "Add"}},
        {{Sitting(2, 0), Sitting(3, 1)}, {}},
        {{Sitting(5, -1), Sitting(6, -1), Sitting(1, 1)}, {"BtnStart", "BtnMute", "Add"}},
        {{Sitting(0, 0, {{"isLock", true}}), Sitting(1, 1, {{"micStatus", 1}})}, {"BtnStart", "BtnUnMute", "Lock"}},
        {{Sitting(2, 0), Sitting(1, 1, {{"micStatus", 1}, {"isForbidden", true}})}, {"BtnMute", "micForbidden"}},
    };
    for (const auto& [users, expected] : cases)
    {
        // The server's answer to a change of seats knows nothing of microphones and locks.
        TellSeats(client, users);
        TellSeats(client, users);
        std::set<std::string> shown;
        for (const char* name : {"BtnJoin", "BtnStart", "BtnMute", "BtnUnMute", "Add", "Lock", "micForbidden"})
            if (client.IsShown(name))
                shown.insert(name);
        EXPECT_EQ(shown, expected) << Json(users);
    }
    // The last case still holds here: the user is forbidden to speak, so the tap must not ask the
    // host to open the microphone.
    client.Tap("BtnMute");
    EXPECT_THAT(client.SentNamed("OpenMic"), IsEmpty());
    EXPECT_THAT(client.Errors(), IsEmpty());
}

TEST(BilliardsRoom, ASeatKeepsNothingOfItsLastUser)
{
    Driver client({"billiards", "--seats", "0,9001"});
    EnterRoom(client);
    const Json picture = client.Find("RoomSeatItem(Clone)/Icon").at("sprite");
    TellSeats(client, {Sitting(9001, 1, {{"micStatus", 1}})});
    Tell(client, "SyncSpeakerList", {9001});
    EXPECT_TRUE(client.IsShown("SpeakAnim"));

    // The new user's microphone is open as well and no new speaker list is sent, so the animation
    // can stop only because the user changed.
    TellSeats(client, {Sitting(7, 1, {{"micStatus", 1}})});
    EXPECT_NE(client.Find("RoomSeatItem(Clone)/Icon").at("sprite"), picture);
    EXPECT_FALSE(client.IsShown("SpeakAnim"));
}

TEST(BilliardsRoom, AVisitorSitsDownAndStartsOnceThereIsARival)
{
    Driver client({"billiards", "--seats", "0,0"});
    EnterRoom(client);
    client.Tap("BtnJoin");
    ASSERT_TRUE(client.StepUntilShown("BtnStart", 1));
    // Alone at the table, a tap on the start button brings up a tip and no match.
    client.Tap("BtnStart");
    EXPECT_TRUE(client.StepUntilShown("P_QZTips(Clone)", 1));

    // The server now seats a rival, user 9001, beside user 1. After the pause the same button must
    // start the match.
    client.Request({{"do", "seats"}, {"seats", {1, 9001}}});
    client.App("pause");
    client.App("resume");
    client.Step(240);
    client.Tap("BtnStart");
    EXPECT_TRUE(client.StepUntilShown("TableContainer", 1));
    // Coming back from a pause must not report the entry to the host a second time.
    EXPECT_EQ(client.SentNamed("SendEnterRoomSuccess").size(), 1u);
    EXPECT_THAT(client.Errors(), IsEmpty());
}

TEST(BilliardsRoom, ASecondLoginKicksTheFirst)
{
    Driver client({"billiards"});
    EnterRoom(client);
    client.Tap("BtnStart");
    // Starting from the first client's server entry makes this the same user on the same server,
    // which is what causes the kick.
    Driver other({"billiards", "--entry", client.Request({{"do", "server"}}).at("entry")});
    ASSERT_TRUE(client.StepUntil([&] {
        // StepUntil advances only the first client, so the other has to be stepped inside the
        // condition or it would never get to log in.
        other.Step(6);
        return client.IsShown("BtnYes") && other.IsShown("TableContainer");
    }));
    client.Step(30);
    // Declining the box quits the room too, with the same reason given to the host.
    client.Tap("BtnNo");
    EXPECT_EQ(client.SentNamed("QuitRoom").at(0).at("data").at("type"), "RemoteLogin");
    EXPECT_THAT(client.Errors(), IsEmpty());
    EXPECT_EQ(client.Finish(), 0);
}

TEST(BilliardsRoom, AQuitterLosesAndCanBeFollowedFromTheList)
{
    PoolRoom room;
    Driver& winner = room.Client(0);
    StartMatch(room);
    Tell(room.Client(1), "SyncQuitRoom");
    room.StepUntil([&] { return winner.IsShown("btnFocus"); });
    room.Step(30);
    EXPECT_EQ(winner.SentNamed("SwitchFlutterLayer").back().at("data").at("visible"), false);
    winner.Tap("btnFocus");
    room.StepUntil([&] { return winner.TextOf("btnFocus/Text") == "Following"; }, 1);
    // The first tap already followed the user, so this one must send nothing; the count below
    // stays at one.
    winner.Tap("btnFocus");
    ASSERT_EQ(winner.SentNamed("FollowClick").size(), 1u);
    EXPECT_EQ(winner.SentNamed("FollowClick")[0].at("data").at("userId"), 2);

    // A press beside the list closes it and leads back to the ready screen, where the host's own
    // layer may show again.
    winner.Pointer("down", 20, 200);
    winner.Pointer("up", 20, 200);
    room.Step();
    EXPECT_TRUE(winner.IsShown(ReadyScreen) && !winner.IsShown("P_UIGameOver(Clone)"));
    EXPECT_EQ(winner.SentNamed("SwitchFlutterLayer").back().at("data").at("visible"), true);
    EXPECT_THAT(winner.Errors(), IsEmpty());
    EXPECT_THAT(room.Client(1).SentNamed("QuitRoom"), IsEmpty()) << "the host knows already";
}

TEST(BilliardsRoom, ClosingItTakesDownEverybodysTable)
{
    PoolRoom room;
    StartMatch(room);
    Tell(room.Client(0), "SyncCloseRoom");
    // Only the first client was told of the closing. The watcher's table can go only if the news
    // travels through the server.
    room.StepUntil([&] { return !room.Client(PoolRoom::Watcher).IsShown("P_UIRoom(Clone)"); });
    room.Step();
    for (const int index : {0, 1, PoolRoom::Watcher})
    {
        EXPECT_FALSE(room.Client(index).IsShown("TableContainer"));
        EXPECT_THAT(room.Client(index).SentNamed("QuitRoom"), IsEmpty());
        EXPECT_THAT(room.Client(index).Errors(), IsEmpty());
        EXPECT_EQ(room.Client(index).Finish(), 0);
    }
}

TEST(BilliardsRoom, TheSimulatorLeadsToAMatch)
{
    // With the simulator as host no second client is needed: one tap on the start button has to
    // lead to a cue on the table.
    Driver client({"billiards", "--host", "simulator"});
    EnterRoom(client);
    client.Tap("BtnStart");
    EXPECT_TRUE(client.StepUntilShown("Cue", 5));
    EXPECT_THAT(client.Errors(), IsEmpty());
    EXPECT_EQ(client.Finish(), 0);
}
} // namespace
} // namespace Testing
