/*
 * Passes presses on as table touch events. Down, move and release all go through Raise, which
 * turns the screen point into a world point with GameCamera.
 */
#include "billiards/game/table/TableComponent.h"

#include "billiards/game/GameController.h"
#include "billiards/room/RoomController.h"
#include "engine/render/Camera.h"
#include "frame/QZEntry.h"
#include "frame/event/EventMgr.h"

#include <utility>

namespace Billiards
{
void TableComponent::OnPointerDown(const Engine::PointerEvent& event)
{
    _lastPosition = event.position;
    Raise(EnumEventUI::TableTouchStart, event);
}

void TableComponent::OnPointerHeld(const Engine::PointerEvent& event)
{
    // exchange stores the new position and yields the old one, so a second frame at the same pixel
    // compares equal and raises nothing.
    if (std::exchange(_lastPosition, event.position) != event.position)
        Raise(EnumEventUI::TableTouchMove, event);
}

void TableComponent::Raise(EnumEventUI key, const Engine::PointerEvent& event)
{
    // The host's large chat list then lies over the table.
    if (RoomController::Instance().CurChatType == EnumChatType::Multiple)
        return;
    QZFrame::QZEntry::Event->Emit(key, GameController::Instance().GameCamera->ScreenToWorld(event.position));
}
} // namespace Billiards
