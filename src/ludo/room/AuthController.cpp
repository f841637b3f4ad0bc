#include "ludo/room/AuthController.h"

#include "frame/GameRun.h"
#include "frame/QZEntry.h"
#include "frame/entry/GameSession.h"
#include "frame/log/QZLog.h"
#include "frame/ui/UIMgr.h"
#include "host/VexaToFlutterManager.h"
#include "ludo/room/RoomController.h"
#include "ludo/room/Session.h"
#include "ludo/room/standalone/UICreateOrJoinRoom.h"
#include "protocol/common/enum.pb.h"

namespace Ludo
{

Engine::Task<> AuthController::ProcessAuth(bool isRelink)
{
    QZFrame::AuthOutcome outcome{};
    try
    {
        outcome = co_await QZFrame::Authenticate(
            QZFrame::AuthRequest::Of<Session>(PbBase::Ludo, isRelink, RoomController::HasRecordEnterRoom));
    }
    catch (const Engine::Cancelled&)
    {
        // The connection closed first. The start-up stops here, and the host's header is the user's way out, unless the
        // run is ending already.
        QZLog::Error("AuthController.Resp = null");
        if (QZFrame::GameRun::IsLive())
            Flutter::VexaToFlutterManager::SwitchRoomHeader(true);
        co_return;
    }
    // Without a host, a reconnection before any room was joined leaves the user to choose one.
    if (outcome == QZFrame::AuthOutcome::EnterRoom && (QZFrame::QZEntry::IsFlutter() || RoomController::HasEnteredRoom))
        RoomController::SendEnterRoom(Session::RoomId);
    else if (outcome == QZFrame::AuthOutcome::ChooseRoom)
        QZFrame::QZEntry::UI->OpenUI<UICreateOrJoinRoom>();
}

} // namespace Ludo
