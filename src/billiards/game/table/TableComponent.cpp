#include "billiards/game/table/TableComponent.h"

#include "billiards/game/GameController.h"
#include "billiards/room/RoomController.h"
#include "engine/render/Camera.h"
#include "frame/QZEntry.h"
#include "frame/event/EventMgr.h"

namespace Billiards
{
void TableComponent::Raise(EnumEventUI key, const Engine::PointerEvent& event)
{
    // The host's large chat list then lies over the table.
    if (RoomController::Instance().CurChatType == EnumChatType::Multiple)
        return;
    QZFrame::QZEntry::Event->Emit(key, GameController::Instance().GameCamera->ScreenToWorld(event.position));
}
} // namespace Billiards
