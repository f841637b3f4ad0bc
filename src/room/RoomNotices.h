#pragma once

/// What both games tell the user when the server turns them away.
namespace QZFrame::RoomNotices
{

/// The account has logged in elsewhere. Until either button ends the run with "RemoteLogin", it makes no new
/// connection. A run that the host has quit shows nothing.
void ShowKicked();
void ShowRejected();
void ShowEnterRoomFailure(int errorCode);

} // namespace QZFrame::RoomNotices
