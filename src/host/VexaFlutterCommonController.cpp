/*
 * Shows the quit notice and emits `EntryDispose` on either answer. The callback copies `content`,
 * since the caller's text may be gone by then.
 */
#include "host/VexaFlutterCommonController.h"

#include "frame/FrameMsg.h"
#include "frame/GameRun.h"
#include "frame/QZEntry.h"
#include "frame/event/EventMgr.h"
#include "host/NoticeBox.h"

namespace Flutter::VexaFlutterCommonController
{

void ShowQuitRoomAlert(const std::string& content)
{
    QZFrame::ShowNoticeBox(content, QZFrame::GameRun::Boxes(), [content](bool) {
        QZFrame::QZEntry::Event->Emit(QZFrame::FrameMsg::EntryDispose, content);
    });
}

} // namespace Flutter::VexaFlutterCommonController
