#include "ludo/room/AuthController.h"

#include "frame/entry/GameSession.h"
#include "ludo/room/RoomController.h"
#include "ludo/room/Session.h"
#include "protocol/common/enum.pb.h"

namespace Ludo
{

Engine::Task<> AuthController::ProcessAuth(bool isRelink)
{
    const QZFrame::AuthOutcome outcome = co_await QZFrame::Authenticate(
        QZFrame::AuthRequest::Of<Session>(PbBase::Ludo, isRelink, RoomController::HasRecordEnterRoom));
    if (outcome == QZFrame::AuthOutcome::EnterRoom)
        RoomController::SendEnterRoom(Session::RoomId);
}

} // namespace Ludo
