#pragma once

/// What both games tell the user when the server turns them away.
namespace QZFrame::RoomNotices
{

/// The account has logged in elsewhere. Either button ends the run with "RemoteLogin".
void ShowKicked();
void ShowRejected();
void ShowEnterRoomFailure(int errorCode);

} // namespace QZFrame::RoomNotices
