/*
 * Shows a message box and reduces its answer to a bool: true for `Ok`, false for any other.
 */
#include "host/NoticeBox.h"

#include "frame/QZEntry.h"
#include "frame/dialogs/QZMessageBox.h"
#include "frame/lang/LanguageMgr.h"

namespace QZFrame
{

void ShowNoticeBox(const std::string& content, const Engine::Owner& owner, std::function<void(bool confirmed)> onAnswer)
{
    using Answer = QZMessageBox::EventId;
    // The texts come from the frame, so `QZEntry::Lang` must exist by now.
    LanguageMgr& texts = *QZEntry::Lang;
    QZMessageBox::Show(texts.GetCommon("Tips"), content, texts.GetCommon("Confirm"), texts.GetCommon("Cancel"),
                       {&owner, [onAnswer = std::move(onAnswer)](Answer answer) { onAnswer(answer == Answer::Ok); }});
}

} // namespace QZFrame
