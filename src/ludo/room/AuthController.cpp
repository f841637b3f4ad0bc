#include "ludo/room/AuthController.h"

#include "frame/QZEntry.h"
#include "frame/entry/GameSession.h"
#include "frame/ui/UIMgr.h"
#include "ludo/room/RoomController.h"
#include "ludo/room/Session.h"
#include "ludo/room/standalone/UICreateOrJoinRoom.h"
#include "protocol/common/enum.pb.h"

namespace Ludo
{

Engine::Task<> AuthController::ProcessAuth(bool isRelink)
{
    const QZFrame::AuthOutcome outcome = co_await QZFrame::Authenticate(
        QZFrame::AuthRequest::Of<Session>(PbBase::Ludo, isRelink, RoomController::HasRecordEnterRoom));
    if (outcome == QZFrame::AuthOutcome::EnterRoom)
        RoomController::SendEnterRoom(Session::RoomId);
    else if (outcome == QZFrame::AuthOutcome::ChooseRoom)
        QZFrame::QZEntry::UI->OpenUI<UICreateOrJoinRoom>();
}

} // namespace Ludo
