/*
 * Checks what a seat list says about the local user and the table: whether that user is the
 * starter, how many seats are taken and which seat is the first free one. A fresh RoomInfo is
 * filled entry by entry for each case, so no case sees the seats of another.
 */
#include "ludo/room/RoomInfo.h"

#include "ludo/room/Session.h"

#include <gtest/gtest.h>

namespace Ludo
{
namespace
{

constexpr uint32_t Me = 7;

TEST(RoomInfo, ReadsStarterCountAndFreeSeatFromAnySeatList)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<int32_t, uint32_t>> seats; ///< Position and user.
        bool isStarter;
        int32_t seated;
        std::optional<int32_t> freeSeat;
    };
    // User 0 leaves a seat empty and position -1 takes none. Four entries on two positions still
    // count as two seated, which makes 2 the first free seat.
    const Case cases[] = {
        {"an empty lower seat", {{0, 0}, {1, Me}, {2, 8}}, true, 2, 0},
        {"someone lower", {{2, Me}, {0, 8}}, false, 2, 1},
        {"a member without a seat", {{-1, 8}, {0, Me}}, true, 1, 1},
        {"not in the list", {{0, 8}, {1, 9}, {2, 10}, {3, 11}}, false, 4, std::nullopt},
        {"a position named twice", {{0, 8}, {0, 9}, {1, Me}, {1, 10}}, false, 2, 2},
    };

    Session::User.userId = Me;
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        RoomInfo room;
        for (const auto& [pos, userId] : each.seats)
        {
            RoomUserInfo user;
            user.seatPos = pos;
            user.userId = userId;
            room.Put(user);
        }
        EXPECT_EQ(room.GetIsStarter(), each.isStarter);
        EXPECT_EQ(room.SeatUserCount(), each.seated);
        EXPECT_EQ(room.FirstFreeSeat(), each.freeSeat);
    }
}

} // namespace
} // namespace Ludo
