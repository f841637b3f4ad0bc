#include "billiards/room/RoomReadyController.h"

#include "billiards/game/GameController.h"
#include "billiards/room/RoomController.h"
#include "billiards/room/screens/UIRoomReady.h"
#include "frame/QZEntry.h"
#include "frame/ui/UIMgr.h"

namespace Billiards
{

void RoomReadyController::OpenUI()
{
    // During the rack and the intro the match screen is open although neither value says so yet.
    const GameController& match = GameController::Instance();
    if (match.GameData.GameState() != EnumGameState::None || match.GameData.IsGameStart() || match.IsUIOpen())
        return;
    QZFrame::QZEntry::UI->OpenUI<UIRoomReady>();
    RoomController::Instance().OpenUI(EnumRoomOpenType::UIRoomReady);
}

void RoomReadyController::CloseUI()
{
    QZFrame::QZEntry::UI->CloseUI<UIRoomReady>();
}

} // namespace Billiards
