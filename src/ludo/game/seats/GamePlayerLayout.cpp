/*
 * Turns the children of its object into seat panels and relays game, interface and host events to
 * them. Child order fixes the screen position, which is how a panel finds its player. Relays go
 * through Seated, so the panels may read their player without a check; the full refresh is the
 * exception and visits every panel. The relays mostly leave it to the panel to decide whether an
 * event concerns it. After the layout has settled, the head positions and the chat area go to the
 * host.
 */
#include "ludo/game/seats/GamePlayerLayout.h"

#include "engine/scene/Object.h"
#include "frame/QZEntry.h"
#include "frame/event/EventMgr.h"
#include "host/FlutterEvent.h"
#include "ludo/game/screens/UIGame.h"
#include "ludo/game/seats/GamePlayerItem.h"
#include "ludo/game/seats/GamePlayerItemAnimationComponent.h"
#include "ludo/room/RoomInfo.h"

namespace Ludo
{

namespace HostReport = QZFrame::HostReport;
using Flutter::FlutterEvent;
using QZFrame::QZEntry;

void GamePlayerLayout::OnCreate()
{
    for (Engine::Object& panel : GetObject().Children())
    {
        auto& item = panel.Add<GamePlayerItem>();
        // The size is read before the panel is added, so the first child gets 0 and the next 1.
        // SetPos needs the animation component that the panel makes in its own OnCreate.
        item.SetPos(static_cast<int>(playerDic.size()));
        playerDic.emplace_back(item);
    }
    // Events are connected once the panels are in the list.
    InitEvent();
}

void GamePlayerLayout::InitEvent()
{
    auto& events = *QZEntry::Event;
    events.On(EnumSocketEvent::SyncPlayerRoll, this, &GamePlayerLayout::SyncPlayerRollHandler);
    events.On(EnumSocketEvent::SyncPlayerSelectChess, this, &GamePlayerLayout::SyncSelectChessHandler);
    events.On(EnumSocketEvent::SyncPlayerRank, this, &GamePlayerLayout::SyncPlayerRankHandler);
    events.On(EnumSocketEvent::SyncRollResult, this, &GamePlayerLayout::SyncRollResultHandler);
    events.On(EnumSocketEvent::SyncAutoState, this, &GamePlayerLayout::SyncPlayerStateHandler);
    // Auto play and offline share a handler because RefreshPlayerIconState works out both marks
    // from the player's state.
    events.On(EnumSocketEvent::SyncOffLineState, this, &GamePlayerLayout::SyncPlayerStateHandler);
    events.On(EnumSocketEvent::RespRerollChange, this, &GamePlayerLayout::OnRerollChangeHandler);
    // The reply to a reroll change and the local selection event both end in the same redraw of
    // the button.
    events.On(EnumUIEvent::GameRerollSelectChange, this, &GamePlayerLayout::OnRerollChangeHandler);
    events.On(EnumUIEvent::GameSelectChessEnd, this, &GamePlayerLayout::OnChessSelectEndHandler);
    events.On(EnumUIEvent::DiceAnimationPlayEnd, this, &GamePlayerLayout::OnDiceAnimationEndHandler);
    events.On(EnumUIEvent::GameEmitChessMoveEnd, this, &GamePlayerLayout::OnChessMoveEndHandler);
    events.On(EnumUIEvent::GameEmitChessMoveStart, this, &GamePlayerLayout::OnChessMoveStartHandler);
    events.On(EnumSocketEvent::SyncPlayerQuitGame, this, &GamePlayerLayout::OnPlayerQuitHandler);
    events.On(FlutterEvent::SyncSpeakerList, this, &GamePlayerLayout::SyncSpeakerListHandler);
    events.On(FlutterEvent::UpdateRoomInfo, this, &GamePlayerLayout::OnRoomInfoRefresh);
}

std::vector<GamePlayerItem*> GamePlayerLayout::Seated() const
{
    // The list is built anew for each event, since players can come and go between two of them.
    std::vector<GamePlayerItem*> seated;
    for (const auto& item : playerDic)
    {
        if (item->PlayerInfo())
            seated.push_back(item.Get());
    }
    return seated;
}

Engine::Task<> GamePlayerLayout::SendPosListToFlutter()
{
    co_await HostReport::WaitForLayout();
    // The game screen may have closed during the wait, so the instance is checked only afterwards.
    if (!UIGame::Instance)
        co_return;

    std::vector<HostReport::Head> heads;
    for (const GamePlayerItem* item : Seated())
    {
        // A seated player without a voice room record is left out, so the list can be shorter than
        // the number of players. Heads are keyed by the room's seatPos, not by the panel's screen
        // position.
        if (const RoomUserInfo* user = item->UserInfo())
            heads.push_back({user->seatPos, item->GetHeadPosition(), item->GetHeadCorners()});
    }
    HostReport::SendChatArea(UIGame::Instance->getMsgCorners());
    HostReport::SendHeads(heads);
}

void GamePlayerLayout::RefreshPlayerView()
{
    // Empty panels are included, because a panel that has lost its player must clear and hide
    // itself.
    for (const auto& item : playerDic)
        item->RefreshPlayerView();
}

void GamePlayerLayout::OnPlayerQuitHandler(const PlayerPtr& quitter, const MoveResult&)
{
    for (GamePlayerItem* item : Seated())
    {
        // Only the quitter's marks change, so the other panels are not redrawn.
        if (item->PlayerInfo()->playerId == quitter->playerId)
            item->RefreshPlayerIconState();
    }
}

void GamePlayerLayout::SyncPlayerRollHandler()
{
    // All seated panels are told, not just the one whose turn it is: the others use the call to
    // take down their ring, arrow and points.
    for (GamePlayerItem* item : Seated())
        item->SyncPlayerRollHandler();
}

void GamePlayerLayout::SyncSelectChessHandler()
{
    for (GamePlayerItem* item : Seated())
        item->SyncSelectChessHandler();
}

void GamePlayerLayout::SyncPlayerRankHandler()
{
    for (GamePlayerItem* item : Seated())
        item->SyncPlayerRankHandler();
}

void GamePlayerLayout::SyncRollResultHandler()
{
    for (GamePlayerItem* item : Seated())
        item->SyncRollResultHandler();
}

void GamePlayerLayout::SyncPlayerStateHandler()
{
    for (GamePlayerItem* item : Seated())
        item->RefreshPlayerIconState();
}

void GamePlayerLayout::OnRerollChangeHandler()
{
    for (GamePlayerItem* item : Seated())
        item->RefreshRerollState();
}

void GamePlayerLayout::OnChessSelectEndHandler()
{
    // The ring is stopped on all panels, which does no harm where none is running.
    for (GamePlayerItem* item : Seated())
        item->animationComponent->StopTipHeadAmountMovie();
}

void GamePlayerLayout::OnDiceAnimationEndHandler(const GameMovieArgs& movieArgs)
{
    // The arguments name the player who threw, and each panel compares that with its own.
    for (GamePlayerItem* item : Seated())
        item->OnDiceAnimationEndHandler(movieArgs);
}

void GamePlayerLayout::OnChessMoveEndHandler(const MoveResult&)
{
    for (GamePlayerItem* item : Seated())
        item->OnChessMoveEndHandler();
}

void GamePlayerLayout::OnChessMoveStartHandler(const MoveResult& moveResult)
{
    for (GamePlayerItem* item : Seated())
        item->OnChessMoveStartHandler(moveResult);
}

void GamePlayerLayout::SyncSpeakerListHandler(const std::vector<int32_t>& speakerList)
{
    // Every panel gets the whole list, since those whose user is absent from it must stop their
    // ring.
    for (GamePlayerItem* item : Seated())
        item->RefreshSpeak(speakerList);
}

void GamePlayerLayout::OnRoomInfoRefresh()
{
    // Room news affects only the microphone mark and may stop the speaking ring.
    for (GamePlayerItem* item : Seated())
        item->RefreshMicView();
}

} // namespace Ludo
