/*
 * Fills the ranked list by cloning a template row for each rank that has a result, and hides the
 * Flutter layer while the list is up. The timer and a tap on the mask both end in Again, which
 * closes the list and leaves the match.
 */
#include "billiards/room/screens/UIGameOver.h"

#include "billiards/room/ResultController.h"
#include "billiards/room/screens/UIGameOverItem.h"
#include "frame/QZEntry.h"
#include "frame/timer/TimerMgr.h"
#include "host/VexaToFlutterManager.h"

namespace Billiards
{

namespace Host = Flutter::VexaToFlutterManager;

namespace
{

constexpr const char* RowTemplate = "Root/Bg/Center/ScrollView/view/Content/item";

} // namespace

void UIGameOver::OnCreate()
{
    Host::SendGameState(0);
    SetActive(RowTemplate, false);
    OnClick("Root/Mask", &UIGameOver::btnMaskClick);

    QZFrame::TimerMgr& timers = *QZFrame::QZEntry::Timer;
    // Drops a timer left under this key before a new one starts.
    timers.CancelTime(TimerKey);
    timers.StartTime(TimerKey, _countDownTime, {this, &UIGameOver::Again}, {}, false, false, this);
}

void UIGameOver::OnStart()
{
    Host::SwitchFlutterLayer(false);
    refresh();
}

void UIGameOver::OnDisable()
{
    Host::SwitchFlutterLayer(true);
}

void UIGameOver::refresh()
{
    ResultController& results = ResultController::Instance();
    const Engine::Object& item = At(RowTemplate);
    // Ranks count from 1, so three results give lookups for 1, 2 and 3.
    for (int rank = 1; rank <= std::ssize(results.GameResult); ++rank)
    {
        if (!results.GetData(rank))
            continue;
        Engine::Object& row = item.Clone(item.Parent());
        // OnCreate switched the template off, so its clone has to be switched on.
        row.SetActive(true);
        row.Add<UIGameOverItem>().init(rank);
    }
}

void UIGameOver::Again()
{
    // A list that something else has closed in this frame leads nowhere.
    if (ResultController::CloseGameOver())
        ResultController::LeaveMatch();
}

} // namespace Billiards
