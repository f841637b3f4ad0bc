/*
 * Hands seat lists to the room controller as the host would, and checks what becomes of them: the
 * users on the seats, the list relayed to the server, the update event and the log. A list goes in
 * as an event and its effects are read straight after, without a frame in between. The cases
 * centre on two users who claim one seat, where the local user has precedence.
 */
#include "billiards/room/RoomController.h"
#include "billiards/room/Session.h"
#include "frame/event/EventMgr.h"
#include "host/FlutterEvent.h"
#include "host/FlutterRecords.h"
#include "protocol/billiards/billiardsMessage.pb.h"
#include "support/frame/FrameTest.h"
#include "support/frame/ScriptedGameServer.h"

namespace Billiards
{
namespace
{
using Flutter::FlutterEvent;
using QZFrame::EventMgr;
using Seats = std::vector<Flutter::FlutterRoomUserInfo>;

// Must differ from the ids that the cases give to other users, since the controller treats this
// one specially.
constexpr uint32_t Me = 7;

/// The room controller in the room, with the test as the host and the server.
class SeatListTest : public Testing::FrameTest
{
protected:
    SeatListTest() : FrameTest({.game = "billiards"})
    {
        Session::Reset();
        // Set after the reset, so that the reset cannot undo it, and before Init.
        Session::User.userId = Me;
        Room().Init();
        Room().IsInRoom = true;
        EventMgr::On(FlutterEvent::UpdateRoomInfo, [this] { ++updates; });
    }
    // The controller is a single instance that outlives the fixture, so what Init set up has to be
    // taken down for the next test.
    ~SeatListTest() override { Room().Shutdown(); }

    static RoomController& Room() { return RoomController::Instance(); }

    static void HostSeats(Seats seats)
    {
        Flutter::FlutterRoomInfo room;
        room.roomId = 42;
        room.userList = std::move(seats);
        EventMgr::Emit(FlutterEvent::SyncRoomInfo, room);
    }

    /// The users on seats 0 to 3, "-" for an empty one.
    static std::string SeatUsers()
    {
        std::string users;
        for (int32_t pos = 0; pos < 4; ++pos)
        {
            // An empty seat gives null. A user with id 0 still counts as a user, so "- 7 - 0" has
            // someone on seat 3.
            const auto user = Room().RoomData.GetUser(pos);
            users += (user ? std::to_string(user->UserId) : "-") + (pos < 3 ? " " : "");
        }
        return users;
    }

    /// Each relayed seat list as "user@seat" entries.
    std::vector<std::string> Relayed()
    {
        std::vector<std::string> lists;
        for (const auto& input :
             server.TakeSent<Pb::Billiards::InputRoomInfo>(PbBase::Command::Billiard_Input_Room_Info))
        {
            std::string& list = lists.emplace_back();
            // The seat is printed as a signed number so that a user without one reads "8@-1".
            for (const auto& user : input.userlist())
                list += (list.empty() ? "" : " ") + std::to_string(user.uid()) + "@" +
                        std::to_string(static_cast<int32_t>(user.seatpos()));
        }
        return lists;
    }

    int updates = 0;
    Testing::ScriptedGameServer server{*runtime};
};

// The last user listed for a seat wins, unless the local user is on it. With 8, 9 and 10 on seat
// 0, 9 replaces 8 and 10 replaces 9, so two skips are logged. The local user stays whether listed
// first or second. Seat -1 is no seat: users there do not displace each other and are relayed, but
// sit nowhere.
TEST_F(SeatListTest, ASeatListedTwiceKeepsOneUserAndTheRestOfTheList)
{
    const auto on = [](int32_t pos, uint32_t user) { return Seats::value_type{.userId = user, .seatPos = pos}; };
    const struct
    {
        const char* name;
        Seats seats;
        std::string seatUsers;
        std::string relayed;
        std::vector<std::string> skipped;
    } cases[] = {
        {"two others on a seat",
         {on(0, 8), on(1, 9), on(1, 10), on(2, Me)},
         "8 10 7 -",
         "8@0 10@1 7@2",
         {"9 on seat 1"}},
        {"the local user first", {on(1, Me), on(1, 10), on(0, 8)}, "8 7 - -", "7@1 8@0", {"10 on seat 1"}},
        {"the local user second", {on(1, 10), on(1, Me), on(3, 0)}, "- 7 - 0", "7@1 0@3", {"10 on seat 1"}},
        {"three on a seat",
         {on(0, 8), on(0, 9), on(0, 10), on(1, Me)},
         "10 7 - -",
         "10@0 7@1",
         {"8 on seat 0", "9 on seat 0"}},
        {"one user on two seats", {on(0, 8), on(2, 8), on(1, Me)}, "8 7 8 -", "8@0 8@2 7@1", {}},
        {"two users without a seat", {on(-1, 8), on(-1, 9), on(0, Me)}, "7 - - -", "8@-1 9@-1 7@0", {}},
    };

    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.name);
        // Four strangers fill the seats first, so a seat that the next list fails to clear would
        // show one of them.
        HostSeats({on(0, 20), on(1, 21), on(2, 22), on(3, 23)});
        // The list of strangers has raised an update too, which must not count for the case.
        updates = 0;
        const std::string logBefore = LogText();

        HostSeats(each.seats);
        EXPECT_EQ(SeatUsers(), each.seatUsers);
        const auto self = Room().RoomData.Self;
        EXPECT_EQ(self ? self->UserId : 0, Me);
        EXPECT_EQ(updates, 1);
        // Two lists went in but one is expected here: the strangers' list, which lacks the local
        // user, is not relayed.
        EXPECT_EQ(Relayed(), std::vector{each.relayed});
        const std::string log = LogText().substr(logBefore.size());
        for (const std::string& skipped : each.skipped)
            EXPECT_NE(log.find("Skipped user " + skipped), std::string::npos) << log;
        // Makes sure that the cases without a clash log no skip at all.
        EXPECT_EQ(log.find("Skipped user ") == std::string::npos, each.skipped.empty()) << log;
    }
}

} // namespace
} // namespace Billiards
