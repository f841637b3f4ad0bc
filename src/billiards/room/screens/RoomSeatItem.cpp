/*
 * Ties a seat view to a seat index, which picks the flag to show, the user to look up in RoomData
 * and the seat reported to the host at a tap.
 */
#include "billiards/room/screens/RoomSeatItem.h"

#include "billiards/room/RoomController.h"
#include "host/VexaToFlutterManager.h"

namespace Billiards
{

void RoomSeatItem::SetSeatPos(int32_t seatPos)
{
    // exchange stores the new index and yields the old one, so a repeated index ends here.
    if (std::exchange(_seatPos, seatPos) == seatPos)
        return;
    SetActive("SeatFlagFirst", seatPos == 0);
    SetActive("SeatFlagSecond", seatPos == 1);
}

std::optional<QZFrame::SeatOccupant> RoomSeatItem::Occupant() const
{
    // Looked up on each call, so the answer follows RoomData; no user gives nullopt.
    const auto user = RoomController::Instance().RoomData.GetUser(_seatPos);
    if (!user)
        return std::nullopt;
    return QZFrame::SeatOccupant{.userId = user->UserId,
                                 .nickName = user->NickName,
                                 .headAvatar = user->HeadAvatar,
                                 .frame = user->Frame,
                                 .isMicOpen = user->MicStatus == 1,
                                 .isLock = user->IsLock,
                                 .isForbidden = user->IsForbidden};
}

void RoomSeatItem::OnSeatClick()
{
    Flutter::VexaToFlutterManager::TapSeat(_seatPos);
}

} // namespace Billiards
