/*
 * Puts a Player on each child object, fills them from the room's player list and lights the seat
 * of whoever holds the turn. Seats and players are matched by index alone, so both must be in the
 * same order. A task begun at start reports the head positions to the host.
 */
#include "billiards/game/hud/PlayerComponent.h"

#include "billiards/game/BilliardsEvents.h"
#include "billiards/game/hud/Player.h"
#include "billiards/room/PlayerDataController.h"
#include "engine/scene/Object.h"
#include "frame/event/EventMgr.h"
#include "room/HostReport.h"

namespace Billiards
{
using QZFrame::EventMgr;

void PlayerComponent::OnCreate()
{
    for (Engine::Object& seat : GetObject().Children())
        _listPlayer.emplace_back(seat.Add<Player>());

    const auto& players = PlayerDataController::Instance().PlayerDatas;
    // The shorter list sets the bound: a seat without a player stays unfilled, and a player
    // without a seat is passed over.
    for (size_t seat = 0; seat < std::min(players.size(), _listPlayer.size()); ++seat)
        _listPlayer[seat]->Init(players[seat]);
}

void PlayerComponent::OnEnable()
{
    EventMgr::On(EnumEventUI::StartTurn, this, &PlayerComponent::OnTurnChange);
    EventMgr::On(EnumEventUI::NextTurn, this, &PlayerComponent::OnTurnChange);
}

void PlayerComponent::OnDisable()
{
    EventMgr::Off(EnumEventUI::StartTurn, this, &PlayerComponent::OnTurnChange);
    EventMgr::Off(EnumEventUI::NextTurn, this, &PlayerComponent::OnTurnChange);
    StopTasks();
}

void PlayerComponent::OnTurnChange(int)
{
    // The turn is read from CurPlayerId, not from the event, so it must be set before either event
    // is raised. If it matches no player, the lights of the filled seats go out.
    const PlayerDataController& table = PlayerDataController::Instance();
    for (size_t seat = 0; seat < std::min(table.PlayerDatas.size(), _listPlayer.size()); ++seat)
        if (table.PlayerDatas[seat]->PlayerId == table.CurPlayerId)
            _listPlayer[seat]->ShowLight();
        else
            _listPlayer[seat]->HideLight();
}

Engine::Task<> PlayerComponent::SendPosListToFlutter()
{
    co_await QZFrame::HostReport::WaitForLayout();

    std::vector<QZFrame::HostReport::Head> heads;
    for (const auto& player : _listPlayer)
    {
        const Engine::Object& head = player->HeadTransform();
        // The size is read before the push, so it serves as the seat's index: 0 for the first
        // head, 1 for the second.
        heads.push_back({static_cast<int>(heads.size()), head.WorldPosition(), QZFrame::GetWorldCorners(head)});
    }
    QZFrame::HostReport::SendHeads(heads);
}
} // namespace Billiards
