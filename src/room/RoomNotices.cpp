#include "room/RoomNotices.h"

#include "frame/FrameMsg.h"
#include "frame/GameRun.h"
#include "frame/QZEntry.h"
#include "frame/dialogs/QZMessageBox.h"
#include "frame/dialogs/QZTips.h"
#include "frame/event/EventMgr.h"
#include "frame/lang/CommonLanConst.h"
#include "frame/lang/ErrorCodeLanConst.h"
#include "frame/lang/LanguageMgr.h"
#include "host/VexaQuitType.h"

namespace QZFrame::RoomNotices
{

void ShowKicked()
{
    QZLog::LogLawnGreen("OnSyncKickHandler Receive");
    // Another login of this account has the server now: logging in again would only kick it in turn. After the
    // host's quit there is nothing left to ask.
    if (!GameRun::Kick())
        return;
    LanguageMgr& texts = *QZEntry::Lang;
    QZMessageBox::Show(texts.GetCommon(CommonLanConst::Tips), texts.GetErrorCode(ErrorCodeLanConst::RemoteLogin),
                       texts.GetCommon(CommonLanConst::Confirm), texts.GetCommon(CommonLanConst::Cancel),
                       {&GameRun::Boxes(), [](QZMessageBox::EventId) {
                            EventMgr::Emit(FrameMsg::EntryDispose, std::string(Flutter::VexaQuitType::RemoteLogin));
                        }});
}

void ShowRejected()
{
    QZLog::LogLawnGreen("OnSyncRejectHandler Receive");
    QZTips::Show(QZEntry::Lang->GetErrorCode(ErrorCodeLanConst::RejectedLogin));
}

void ShowEnterRoomFailure(int errorCode)
{
    QZMessageBox::Show("进入房间失败", QZEntry::Lang->GetErrorCode(errorCode), "确定", "取消");
}

} // namespace QZFrame::RoomNotices
