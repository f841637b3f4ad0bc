/*
 * Shows the results of a finished match and leads out of it. The rows are put into GameResult from
 * outside, OpenUI shows the game-over list, and LeaveMatch returns to the ready screen, or to the
 * login after a match without a server.
 */
#include "billiards/room/ResultController.h"

#include "billiards/game/GameController.h"
#include "billiards/game/model/CGameData.h"
#include "billiards/room/RoomController.h"
#include "billiards/room/RoomReadyController.h"
#include "billiards/room/screens/UIGameOver.h"
#include "billiards/room/screens/UIResult.h"
#include "billiards/room/standalone/UILogin.h"
#include "frame/QZEntry.h"
#include "frame/timer/TimerMgr.h"
#include "frame/ui/UIMgr.h"

#include <algorithm>

namespace Billiards
{

using QZFrame::QZEntry;

void ResultController::Shutdown()
{
    ClearInstance();
}

void ResultController::OpenUI()
{
    QZEntry::UI->OpenUI<UIGameOver>(QZFrame::UILayerType::Top);
}

void ResultController::CloseUI()
{
    QZEntry::UI->CloseUI<UIResult>();
}

bool ResultController::CloseGameOver()
{
    // Read before closing, because OnSyncGameInfo uses the answer to decide whether the finished
    // match must be closed too.
    const bool wasOpen = QZEntry::UI->GetUIObj<UIGameOver>() != nullptr;
    QZEntry::Timer->CancelTime(UIGameOver::TimerKey);
    QZEntry::UI->CloseUI<UIGameOver>();
    return wasOpen;
}

void ResultController::LeaveMatch()
{
    // Goes first: RoomReadyController::OpenUI does nothing while the match screen is open.
    GameController::Instance().CloseUI();
    if (!CGameData::IsSingle)
        return RoomReadyController::Instance().OpenUI();

    // Without a server the ready screen could start nothing.
    RoomController::Instance().CloseUI();
    QZEntry::UI->OpenUI<UILogin>();
}

// Of rows that share a rank, the first one is returned.
MGameResult* ResultController::GetData(int32_t rankNum)
{
    const auto found = std::ranges::find(GameResult, rankNum, &MGameResult::Rank);
    return found == GameResult.end() ? nullptr : &*found;
}

} // namespace Billiards
