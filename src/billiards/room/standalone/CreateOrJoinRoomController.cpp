/*
 * Opens and closes the lobby through the shared UI manager; the controller itself keeps no record
 * of whether it is open.
 */
#include "billiards/room/standalone/CreateOrJoinRoomController.h"

#include "billiards/room/standalone/UICreatOrJoinRoom.h"
#include "frame/QZEntry.h"
#include "frame/ui/UIMgr.h"

namespace Billiards
{

void CreateOrJoinRoomController::OpenUI()
{
    QZFrame::QZEntry::UI->OpenUI<UICreatOrJoinRoom>();
}

void CreateOrJoinRoomController::CloseUI()
{
    QZFrame::QZEntry::UI->CloseUI<UICreatOrJoinRoom>();
}

} // namespace Billiards
