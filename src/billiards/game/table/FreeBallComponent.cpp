/*
 * Lets a player place the cue ball by hand. ShowFreeBall has to come first, as it stores the balls
 * that CanPut checks against. From then on each new position goes through MoveTo, which shows the
 * marker, sets it in the world and has CanPut pull it to an allowed spot. The local drag also
 * sends its position unless IsSingle is set, while SyncPosition only follows.
 */
#include "billiards/game/table/FreeBallComponent.h"

#include "billiards/game/BilliardsEvents.h"
#include "billiards/game/GameController.h"
#include "billiards/game/model/CGameData.h"
#include "billiards/game/model/FixedPoint.h"
#include "billiards/game/rules/CueBallPlacing.h"
#include "billiards/room/SocketController.h"
#include "engine/scene/Object.h"
#include "frame/QZEntry.h"
#include "frame/event/EventMgr.h"

namespace Billiards
{
using Engine::Vec2;

namespace
{
GameData& Match()
{
    return GameController::Instance().GameData;
}
} // namespace

void FreeBallComponent::OnCreate()
{
    _bg = GetObject().At("Bg");
    _hand = GetObject().At("Hand");
    _canNotPut = GetObject().At("CanNotPut");
}

void FreeBallComponent::ShowFreeBall(Vec2 whiteBallPos, std::vector<Vec2> listAllBallPos)
{
    Match().SetGameState(EnumGameState::FreeBallIdle);
    _listAllBallPos = std::move(listAllBallPos);
    MoveTo(whiteBallPos);
    // MoveTo has just set the refusal sign by whether the spot is free; the opening position goes
    // without it either way.
    _canNotPut->SetActive(false);
    SendPosition();
}

void FreeBallComponent::HideFreeBall()
{
    GetObject().SetActive(false);
}

void FreeBallComponent::Moving(Vec2 touchPos)
{
    if (!IsInMyHand())
        return;
    Match().SetGameState(EnumGameState::FreeBallMove);
    MoveTo(touchPos);
    SendPosition();
}

void FreeBallComponent::MoveEnd(Vec2 touchPos)
{
    // On a taken spot the state and the hand stay as they are, so the player can pick the marker
    // up again and go on dragging.
    if (!IsInMyHand() || !MoveTo(touchPos))
        return;
    // Read back after MoveTo, because clamping may have moved the marker away from the touch.
    const Vec2 spot = GetObject().WorldPosition();
    Match().SetGameState(EnumGameState::FreeBallPut);
    QZFrame::QZEntry::Event->Emit(EnumEventUI::FreeBallPut,
                                  Vec2(FixedPoint::AsReceived(spot.x), FixedPoint::AsReceived(spot.y)));
    PutFreeBall();
    if (!CGameData::IsSingle)
        SocketController::InputCueBallOver(spot.x, spot.y);
}

void FreeBallComponent::SyncPosition(const MBall& cueBall)
{
    // On the local player's turn the drag itself sets the marker, so incoming positions are
    // ignored.
    if (GameController::Instance().IsMyRound())
        return;
    Match().SetGameState(EnumGameState::FreeBallMove);
    MoveTo(cueBall.Pos);
}

bool FreeBallComponent::CanPut()
{
    const GameData& match = Match();
    // Built from the local border positions and not the world ones, since it is the marker's
    // LocalPosition that gets clamped. The side markers give x, the top and bottom ones y.
    const Engine::Rect cushions{{match.TableLeftBorder.x, match.TableBottomBorder.y},
                                {match.TableRightBorder.x, match.TableTopBorder.y}};
    const Vec2 spot = CueBallPlacing::Clamp(GetObject().LocalPosition(), cushions, match.IsFirstHit, match.TableSize.y);
    GetObject().SetLocalPosition(spot);
    return CueBallPlacing::IsFree(spot, _listAllBallPos);
}

bool FreeBallComponent::IsInMyHand() const
{
    return GetObject().IsActive() && GameController::Instance().IsMyRound() && IsBallInHand(Match().GameState());
}

void FreeBallComponent::ShowHand(bool shown)
{
    _bg->SetActive(shown);
    _hand->SetActive(shown);
}

bool FreeBallComponent::MoveTo(Vec2 position)
{
    GetObject().SetActive(true);
    ShowHand(true);
    GetObject().SetWorldPosition(position);
    const bool isFree = CanPut();
    _canNotPut->SetActive(!isFree);
    return isFree;
}

void FreeBallComponent::SendPosition()
{
    const Vec2 spot = GetObject().WorldPosition();
    if (!CGameData::IsSingle)
        SocketController::InputCueBallMove(spot.x, spot.y);
}
} // namespace Billiards
