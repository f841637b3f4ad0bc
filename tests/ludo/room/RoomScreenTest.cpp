/*
 * Drives the room screen from both sides, with host events for seats and speakers and server
 * messages for entry and rejection, and reads the result from the live interface. Tests enter room
 * 42 first, then emit seat lists and compare the active buttons or seat parts with what that list
 * allows. Seat lists can also travel onward to the server, which is checked on the messages it
 * received.
 */
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "frame/event/EventMgr.h"
#include "frame/lang/LanguageMgr.h"
#include "host/FlutterEvent.h"
#include "host/FlutterRecords.h"
#include "ludo/room/RoomFixture.h"
#include "protocol/common/common.pb.h"

#include <gmock/gmock.h>

namespace Ludo
{
namespace
{

using namespace Pb::Ludo;
using Flutter::FlutterEvent;
using QZFrame::EventMgr;
using QZFrame::QZEntry;
using Seats = std::vector<Flutter::FlutterRoomUserInfo>;

class LudoRoomScreen : public RoomFixture
{
protected:
    // Sends the request before serving the reply, as a real entry would, then runs two frames for
    // the screen to follow. A code other than OK plays a refusal.
    void Enter(const std::string& code = "OK")
    {
        RoomController::SendEnterRoom(42);
        Serve<LudoRespEnterRoom>(Command::Ludo_Resp_Enter_Room, "ErrCode: " + code);
        Step(2);
    }

    // Emits the event directly in place of the host. The room is 42, the same one that Enter asks
    // for.
    static void HostSeats(Seats seats)
    {
        Flutter::FlutterRoomInfo room;
        room.roomId = 42;
        room.userList = std::move(seats);
        EventMgr::Emit(FlutterEvent::SyncRoomInfo, room);
    }
    static void Speaking(const std::vector<int32_t>& users) { EventMgr::Emit(FlutterEvent::SyncSpeakerList, users); }

    static Engine::Object& Seat(size_t pos) { return FindActive("SeatLayout")->Child(pos); }
    std::vector<LudoInputRoomInfo> Relayed()
    {
        return server.TakeSent<LudoInputRoomInfo>(Command::Ludo_Input_Room_Info);
    }
};

TEST_F(LudoRoomScreen, TheBarOffersWhatTheUsersSeatAllows)
{
    const auto on = [](int32_t pos, uint32_t user) { return Seats::value_type{.userId = user, .seatPos = pos}; };
    // All cases share one entry, so their order counts: "pardoned" follows "banned" and shows that
    // the microphone button comes back to life.
    const struct
    {
        const char* name;
        Seats seats;
        std::vector<std::string> buttons;
    } cases[] = {
        {"a free seat", {on(0, 8), on(1, 0)}, {"JoinBtn"}},
        {"a full table", {on(0, 8), on(1, 9), on(2, 10), on(3, 11), on(-1, Me)}, {}},
        {"the lowest seat, and a member without one", {on(-1, 8), on(0, 0), on(1, Me)}, {"StartBtn", "UnMicBtn"}},
        {"speaking on a higher seat", {on(0, 8), {.userId = Me, .seatPos = 1, .micStatus = 1}}, {"MicBtn"}},
        {"banned", {on(0, 8), {.userId = Me, .seatPos = 1, .micStatus = 1, .isForbidden = true}}, {"dead UnMicBtn"}},
        {"pardoned", {on(0, 8), on(1, Me)}, {"UnMicBtn"}},
    };

    Enter();
    for (const auto& each : cases)
    {
        HostSeats(each.seats);
        std::vector<std::string> shown;
        // FindActive passes over hidden buttons. One that is shown but can't be pressed is listed
        // with "dead " before its name.
        for (const std::string name : {"StartBtn", "JoinBtn", "MicBtn", "UnMicBtn"})
            if (const Engine::Object* button = FindActive("LeftLayout/" + name))
                shown.push_back(button->Require<Engine::Button>().IsInteractable() ? name : "dead " + name);
        EXPECT_EQ(shown, each.buttons) << each.name;
    }
}

TEST_F(LudoRoomScreen, SeatsAreRelayedOnlyByAMemberWhoIsInTheRoomBetweenMatches)
{
    const Seats withMe{{.userId = 0, .seatPos = 0}, {.userId = Me, .seatPos = -1}};
    // Three lists must stay here: one before entry, one without the local user, and one while the
    // game state is GsRoll.
    HostSeats(withMe);
    Enter();
    HostSeats({{.userId = 8, .seatPos = 0}});
    GameController::gameInfo.SetGameState(GsRoll);
    HostSeats(withMe);
    EXPECT_TRUE(Relayed().empty());

    GameController::gameInfo.SetGameState(GsReady);
    HostSeats(withMe);
    const auto relayed = Relayed();
    ASSERT_EQ(relayed.size(), 1u);
    // Zero fields are left out of the text, so the empty seat prints as an empty UserList.
    // Position -1 goes out as unsigned and becomes 4294967295.
    EXPECT_EQ(relayed[0].ShortDebugString(), "RoomID: 42 UserList { } UserList { UID: 7 SeatPos: 4294967295 }");
}

TEST_F(LudoRoomScreen, ASeatKeepsNothingOfAnEarlierUser)
{
    const auto shownParts = [] {
        std::string names;
        for (const char* part : {"Add", "Lock", "Icon", "micForbidden", "SpeakAnim"})
            if (Seat(1).At(part).IsActive())
                names += std::string(part) + ' ';
        return names;
    };
    Enter();
    // Taken while nobody has been seated yet, to compare with the picture after a change of user.
    const auto defaultHead = Seat(1).At<Engine::Image>("Icon").GetSprite();

    HostSeats({{.userId = 8, .nickName = "Abcdefghijklmnop", .seatPos = 1, .micStatus = 1}});
    Speaking({8});
    EXPECT_EQ(shownParts(), "Icon SpeakAnim ");
    // The name has sixteen letters; twelve are kept and "..." is added.
    EXPECT_EQ(Seat(1).At<Engine::Text>("Name").GetText(), "Abcdefghijkl...");
    Speaking({9});
    EXPECT_EQ(shownParts(), "Icon ");

    Speaking({8});
    Seat(1).At<Engine::Image>("Icon").SetSprite(nullptr); // As a download would replace it.
    // User 9 takes the seat while 8 is still speaking there, so the animation and the replaced
    // picture must both go.
    HostSeats({{.userId = 9, .seatPos = 1, .micStatus = 1, .isForbidden = true}});
    EXPECT_EQ(shownParts(), "Icon micForbidden ");
    EXPECT_EQ(Seat(1).At<Engine::Image>("Icon").GetSprite(), defaultHead);

    Speaking({9});
    HostSeats({{.userId = 0, .seatPos = 1, .isLock = true}});
    EXPECT_EQ(shownParts(), "Lock ");
    // A list that doesn't mention the seat clears it as well, and the lock of the previous list
    // goes with it.
    HostSeats({});
    EXPECT_EQ(shownParts(), "Add ");
}

// After a refusal the room screen is gone and the user isn't in a room, so the second Enter starts
// afresh. The rejected login then shows its toast over the waiting screen.
TEST_F(LudoRoomScreen, ARefusedEntryShowsItsReasonAndARejectedLoginOnlyAToast)
{
    Enter("ServerError");
    EXPECT_FALSE(RoomController::IsInRoom);
    EXPECT_FALSE(FindActive("P_UIRoom(Clone)"));
    EXPECT_EQ(TextAt("LabTitle"), "进入房间失败");

    Enter();
    server.Push(Command::Sync_Reject, PbBase::SyncReject());
    Step();
    EXPECT_EQ(TextAt("P_UIToast(Clone)/Widget/Text"), QZEntry::Lang->GetErrorCode("RejectedLogin"));
    EXPECT_TRUE(FindActive("P_UIWait(Clone)"));
}

} // namespace
} // namespace Ludo
