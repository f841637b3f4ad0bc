/*
 * Connects one seat of the waiting screen to the room's records. The seat keeps only its number
 * and looks its record up on each call, because a new seat list replaces the records.
 */
#include "ludo/room/screens/RoomSeatItem.h"

#include "emoji/EM_EmojiHelper.h"
#include "frame/QZEntry.h"
#include "frame/log/QZLog.h"
#include "host/VexaToFlutterManager.h"
#include "ludo/room/RoomController.h"

namespace Ludo
{

const RoomUserInfo* RoomSeatItem::userInfo() const
{
    return RoomController::RoomInfo.GetUser(SeatPos);
}

// Hands the base class copies, so that it holds no pointer into the room's records. A record with
// user 0 is still passed on, together with its lock; only a missing record gives nothing.
std::optional<QZFrame::SeatOccupant> RoomSeatItem::Occupant() const
{
    const RoomUserInfo* user = userInfo();
    if (!user)
        return std::nullopt;
    return QZFrame::SeatOccupant{.userId = user->userId,
                                 .nickName = user->nickName,
                                 .headAvatar = user->headAvatar,
                                 .frame = user->frame,
                                 .isMicOpen = user->IsMicOpen(),
                                 .isLock = user->isLock,
                                 .isForbidden = user->isForbidden};
}

// Under the host the tap is passed on, whatever the seat holds. Otherwise a free seat is taken and
// the user's own is left, while a tap on somebody else's does nothing.
void RoomSeatItem::OnSeatClick()
{
    const RoomUserInfo* user = userInfo();
    if (QZFrame::QZEntry::IsFlutter())
        Flutter::VexaToFlutterManager::TapSeat(SeatPos);
    else if (!user || !user->IsSeated())
        RoomController::SendVexaTakeSeat(SeatPos);
    else if (user == RoomController::RoomInfo.Self())
        RoomController::SendVexaLeaveSeat();
}

void RoomSeatItem::OnNameShown(const std::string& nickName)
{
    QZLog::LogOrange("用户昵称:{0}   解码:{1}", nickName, EM_Emoji::EM_EmojiHelper::StringToUnicode(nickName));
}

} // namespace Ludo
