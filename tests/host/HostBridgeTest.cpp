/*
 * Tests the JSON exchange between the module and its host in both directions, along with the
 * logging and the simulator around it. Outgoing calls are collected with `TakeSent`, and an
 * envelope taken from there tells `Answer` which request to reply to. Incoming messages go through
 * `Push`, or through `Say` where the exact text matters. The fixture records the room and speaker
 * events that come out, so a refused message shows as an error without an event.
 */
#include "engine/platform/Settings.h"
#include "engine/scene/Object.h"
#include "frame/event/EventMgr.h"
#include "host/FlutterData.h"
#include "host/FlutterMsgTestController.h"
#include "host/VexaMessageManager.h"
#include "host/VexaToFlutterManager.h"
#include "support/frame/HostedTest.h"

#include <gmock/gmock.h>

namespace
{

using namespace Flutter;
using namespace Flutter::VexaToFlutterManager;
using QZFrame::EventMgr;
using QZFrame::GlobalData;
using QZFrame::RunModeType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class HostBridge : public Testing::HostedTest
{
protected:
    HostBridge()
    {
        EventMgr::On(FlutterEvent::SyncRoomInfo, [this](const FlutterRoomInfo& room) { rooms.push_back(room); });
        EventMgr::On(FlutterEvent::SyncSpeakerList,
                     [this](const std::vector<int32_t>& ids) { speakers.push_back(ids); });
    }

    // A complete room apart from its seats, so a test that passes bad seats fails on those alone.
    static Json Room(const Json& seats)
    {
        return {{"roomId", 1}, {"roomName", "Room"}, {"hotNum", 2}, {"displayMessage", true}, {"userList", seats}};
    }

    // One entry per event, in order of arrival, so the sizes tell how often an event was emitted.
    std::vector<FlutterRoomInfo> rooms;
    std::vector<std::vector<int32_t>> speakers;
};

TEST_F(HostBridge, SendsEnvelopesWithTheirKeysInOrderAndOneCounter)
{
    OpenGiftPanel();
    SendPlayerPosList({{1, 2.5f, 3, 4}});
    GetUserRelation({5});
    SendMessageListPos(1, 2, 3, 4);
    // In a local run `TakeSeat` and `GetRoomInfo` send nothing and use up no id: `LeaveSeat` comes
    // next, with 5 right after 4.
    GlobalData::RunType = RunModeType::Local;
    TakeSeat(0);
    GetRoomInfo();
    LeaveSeat();

    std::vector<std::string> texts;
    // Compared as text, since JSON values would treat 3 and 3.0 as equal and hide a change in how
    // numbers are written.
    for (const Json& envelope : TakeSent())
        texts.push_back(envelope.dump());
    EXPECT_THAT(
        texts,
        ElementsAre(
            R"({"id":1,"name":"OpenGiftPanel","data":null})",
            R"({"id":2,"name":"SyncPlayerPos","data":{"playerPosList":[{"pos":1,"posX":2.5,"posY":3.0,"size":4.0}]}})",
            R"({"id":3,"type":"req","name":"GetUserRelation","data":{"userIds":[5]}})",
            R"({"id":4,"name":"SyncMessageListPos","data":{"start":1.0,"end":2.0,"top":3.0,"bottom":4.0}})",
            R"({"id":5,"type":"req","name":"LeaveSeat","data":null})"));
}

TEST_F(HostBridge, MatchesRepliesByIdAloneAndOnlyOnce)
{
    std::vector<std::string> results;
    GetBaseInfo({});
    GetUserInfo([&](const FlutterUserInfo& wallet) { results.push_back(std::to_string(int(wallet.diamond))); });
    FollowClick(5, true, [&](const std::string& result) { results.push_back(result); });
    FollowClick(6, true, [&](const std::string& result) { results.push_back(result); });
    GetRoomInfo();
    const auto asked = TakeSent();

    // The answers come out of order and one comes twice. The repeated one adds no result, as the
    // first has already used up its request.
    Answer(asked[3], {{"success", false}, {"msg", "Blocked"}});
    Answer(asked[2], {{"success", true}});
    Answer(asked[2], {{"success", true}});
    Answer(asked[0], BaseInfo("t"));
    Answer(asked[1], {{"userId", 7}, {"diamond", 2.5}, {"goldBean", 3}});
    Answer(asked[4], Room(Json::array()));

    // The results follow the order of the answers, not of the requests. The wallet's 2.5 diamonds
    // are held as hundredths, hence 250.
    EXPECT_THAT(results, ElementsAre("Blocked", "success", "250"));
    EXPECT_THAT(rooms, SizeIs(1));
    // The reply carries room 1 and emits an event, but does not replace the stored room.
    EXPECT_EQ(FlutterData::RoomInfo.roomId, 0u);
}

TEST_F(HostBridge, ReadsSeatsLooselyAndEmitsNothingForABadOne)
{
    // An id written as text, a null name and an unknown key are all accepted, and -1 is a valid
    // seat position.
    Say("@VexaMessage@" + Json{{"name", "SyncRoomInfo"},
                               {"data", Room({{{"userId", "9"}, {"seatPos", -1}, {"nickName", nullptr}, {"x", 1}}})}}
                              .dump());
    ASSERT_THAT(rooms, SizeIs(1));
    EXPECT_EQ(rooms[0].userList.at(0).userId, 9u);
    EXPECT_EQ(rooms[0].userList.at(0).seatPos, -1);

    // The second seat's id cannot be unsigned, which refuses the whole room: the good seat before
    // it is neither emitted nor stored.
    Push("SyncRoomInfo", Room({{{"userId", 1}}, {{"userId", -1}}}));
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    EXPECT_THAT(rooms, SizeIs(1));
    EXPECT_THAT(FlutterData::RoomInfo.userList, IsEmpty());
}

TEST_F(HostBridge, ANameCutInsideASurrogatePairKeepsItsSeat)
{
    // A text by hand, as printing a JSON value would write the half as it should be.
    Say(R"({"name":"SyncRoomInfo","data":{"roomId":1,"roomName":"Room","hotNum":2,"displayMessage":true,"userList":[)"
        R"({"userId":3,"seatPos":0,"nickName":"abc\ud83d"},{"userId":4,"seatPos":1,"nickName":"\ud83d\ude00\\ud83d"}]}})");
    EXPECT_THAT(TakeErrors(), IsEmpty());
    ASSERT_THAT(rooms, SizeIs(1));
    ASSERT_THAT(rooms[0].userList, SizeIs(2));
    // Half a pair on its own becomes the replacement character, and the rest of the name survives.
    EXPECT_EQ(rooms[0].userList[0].nickName, "abc\uFFFD");
    // The complete pair is one character, while the doubled backslash makes what follows plain
    // letters. A repair that just searched for the escape would spoil this name.
    EXPECT_EQ(rooms[0].userList[1].nickName, "😀\\ud83d");
}

TEST_F(HostBridge, TextsLoseTheirMarkAndGoToTheFirstHandlerOfTheirName)
{
    VexaMessageManager& channel = VexaMessageManager::Instance();
    std::vector<std::string> heard;
    const auto listen = [&](const std::string& who) {
        return [&heard, who](const MessageHandler& message) {
            heard.push_back(who + ":" + message.name + ":" + message.data.dump());
        };
    };
    channel.OnFlutterMsg("Probe", listen("first"));
    channel.OnFlutterMsg("Probe", listen("second"));
    channel.OnFlutterMsg("default", listen("nameless"));

    // A text that starts with the mark loses it everywhere, even inside its data. The next one
    // does not start with it, so its inner mark stays.
    Say(R"(@VexaMessage@{"name":"Probe","data":{"v":"@VexaMessage@x"}})");
    Say(R"({"name":"Probe","data":{"v":"@VexaMessage@y"}})");
    // A message without a name goes to the handler registered as "default".
    Say(R"({"data":{"v":1}})");
    // Removes both handlers of the name: had the second stayed, it would come before the third and
    // take the next message.
    channel.OffFlutterMsg("Probe");
    channel.OnFlutterMsg("Probe", listen("third"));
    Say(R"({"name":"Probe"})");
    EXPECT_THAT(heard, ElementsAre(R"(first:Probe:{"v":"x"})", R"(first:Probe:{"v":"@VexaMessage@y"})",
                                   R"(nameless:default:{"v":1})", "third:Probe:{}"));

    // The speakers change all the time, so their list is not logged.
    const size_t logged = LogText().size();
    Push("SyncSpeakerList", {4});
    EXPECT_THAT(speakers, SizeIs(1));
    EXPECT_EQ(LogText().size(), logged);
}

TEST_F(HostBridge, AMalformedTextGivesOneErrorAndTheNextOneWorks)
{
    // Nested so deeply that a reader which recurses per level could run out of stack.
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    // The cases run from text that does not parse, through ids that are null or out of range, to
    // data that is absent or of the wrong shape.
    for (const std::string& text : std::vector<std::string>{
             "", "[1]", "{\"name\":", "{\"name\":\"\xFF\"}", R"({"id":null})", R"({"id":1e40})", R"({"id":1e999})",
             R"({"name":"SyncSpeakerList"})", R"({"name":"SyncSpeakerList","data":[{}]})",
             R"({"name":"SyncRoomInfo","data":null})", R"({"name":"SyncUserInfo","data":[]})",
             R"({"name":"SyncUserInfo","data":{"userId":)" + deep + "}}"})
    {
        // Cut short because the last text is over 400,000 characters long.
        SCOPED_TRACE(text.substr(0, 60));
        Say(text);
        EXPECT_THAT(TakeErrors(), SizeIs(1));
        Push("SyncSpeakerList", {4, 5});
        // The exchange empties the list, so the next round sees just its own push.
        EXPECT_THAT(std::exchange(speakers, {}), ElementsAre(ElementsAre(4, 5)));
    }
}

TEST_F(HostBridge, NoLogLineHoldsTheToken)
{
    GetBaseInfo({});
    // The quote inside the token is escaped in the text, so a mask that stopped at the first quote
    // would let the rest through.
    Answer(TakeSent().at(0), BaseInfo("a\"hush"));
    EXPECT_EQ(FlutterData::BaseInfo.token, "a\"hush");
    // Cut off inside the token: text that cannot be parsed must be masked as well.
    Say(R"({"data":{"token":"hush)");
    // Here the secrets sit in JSON within JSON, under a key with a capital letter, and in a query
    // string.
    runtime->Post("VexaMessageManager", "onMessage", R"({"inner":"{\"Password\" : \"hush\"}"} /a?secret=hush&b=shown)");
    Step();

    TakeErrors();
    EXPECT_THAT(LogText(), Not(HasSubstr("hush")));
    // Masking replaces just the value, so the neighbouring fields stay readable in the log.
    EXPECT_THAT(LogText(), HasSubstr(R"("token":"***","lan":"en")"));
    EXPECT_THAT(LogText(), HasSubstr("b=shown"));
}

TEST_F(HostBridge, ASwitchIsAcknowledgedOnlyForAKnownGameAndAMissingSceneLeavesThisOne)
{
    // Names are matched by case, so "Ludo" is unknown: there is no acknowledgement, and the run
    // type stays as it was despite the app given.
    Push("SyncSwitchScene", {{"gameName", "Ludo"}, {"app", "jovalo"}});
    EXPECT_THAT(TakeSent(), IsEmpty());
    EXPECT_EQ(GlobalData::RunType, RunModeType::Qazzo);

    Push("SyncSwitchScene", {{"gameName", "carrom"}, {"app", "jovalo"}});
    // The acknowledgement and the new run type come even though the scene cannot be loaded. That
    // failure shows up as the one error, and the current canvas stays active.
    EXPECT_EQ(TakeSent().at(0).at("name"), "SyncSwitchScene");
    EXPECT_EQ(GlobalData::RunType, RunModeType::Jovalo);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("carrom")));
    EXPECT_TRUE(FindActive(Canvas().Name()));
}

TEST_F(HostBridge, TheSimulatorPlaysTheHost)
{
    Engine::Use<Engine::Settings>().Set("HostSimulator", "true");
    int wallets = 0;
    const auto countWallet = [&](const FlutterUserInfo&) { ++wallets; };

    // Before it has a test seat, and with the module's own acknowledgement, it does nothing.
    RespSwitchScene();
    GetBaseInfo({});
    GetUserInfo(countWallet);
    Step();
    // The base info is answered even now, but the wallet request is left waiting.
    EXPECT_EQ(FlutterData::BaseInfo.token.size(), 138u);
    EXPECT_EQ(wallets, 0);

    FlutterMsgTestController::generateId();
    FlutterMsgTestController::generateId();
    FlutterMsgTestController::generateId(); // Past the id of the request that still waits.
    SendEnterRoomSuccess(true);
    Step();
    FlutterMsgTestController::Instance().testRoomInfo.userList.push_back({.seatPos = 2});
    for (const auto& send :
         std::vector<std::function<void()>>{[] { TapSeat(1); }, [] { TakeSeat(2); }, [] { OpenMic(0); },
                                            [] { OpenMic(1); }, [&] { GetUserInfo(countWallet); }})
    {
        // A frame after each call lets the simulator's answer arrive before the next call.
        send();
        Step();
    }

    ASSERT_THAT(rooms, SizeIs(4));
    EXPECT_EQ(rooms[1].userList.at(2).userId, 1u);
    EXPECT_EQ(rooms[2].userList.at(0).micStatus, 0);
    // Closing the microphone gives an empty list, and opening it again lists user 1.
    EXPECT_THAT(speakers, ElementsAre(IsEmpty(), ElementsAre(1)));
    // Two requests share this counter, so 1 also shows that the early one was not answered late.
    EXPECT_EQ(wallets, 1);
}

} // namespace
