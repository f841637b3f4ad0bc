/*
 * Joins the parts of one piece: its button, icon, ripple, movement and placement. ChessArea
 * decides when marks are checked, and the piece asks GameInfo whether it qualifies, switching
 * button and ripple together. A tap is checked against the match again, then either sends the only
 * possible point or opens the picker. CompareTo supplies the drawing order that ChessArea sorts
 * by.
 */
#include "ludo/game/pieces/ChessItem.h"

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "frame/QZEntry.h"
#include "frame/event/EventMgr.h"
#include "ludo/game/GameController.h"
#include "ludo/game/pieces/ChessFlickerComponent.h"
#include "ludo/game/pieces/ChessMoveComponent.h"
#include "ludo/game/pieces/ChessTransformComponent.h"
#include "ludo/game/screens/UIGameSelectPoint.h"
#include "ludo/game/support/Art.h"
#include "ludo/game/support/CTexture.h"

#include <set>

namespace Ludo
{
namespace
{

constexpr float RaisedScale = 1.2f;

// Gives 1, 0 or -1. Unsigned values are not subtracted, since 1 - 2 would wrap to a huge number;
// here it is 0 - 1 = -1.
template <class T>
int Compare(T a, T b)
{
    return (a > b) - (a < b);
}

} // namespace

void ChessItem::OnCreate()
{
    Engine::Object& piece = GetObject();
    _chessIcon = piece.At("ChessIcon");
    _chessClick = _chessIcon->Require<Engine::Button>();
    // These must exist before InitData, which hands the player on to them.
    moveComponent = piece.Add<ChessMoveComponent>();
    transfromComponent = piece.Add<ChessTransformComponent>();
    flickerComponent = piece.Add<ChessFlickerComponent>();
    _chessClick->Clicked.Add(this, &ChessItem::OnSelectChessHandler);
    // A new piece ignores taps until a request to choose marks it.
    RemoveClickEvent();
}

void ChessItem::InitData(uint32_t cId, PlayerPtr pInfo)
{
    // The pointer is copied each time, so all three share one player record and see its updates.
    ChessComponent::InitData(cId, pInfo);
    moveComponent->InitData(cId, pInfo);
    transfromComponent->InitData(cId, pInfo);
}

void ChessItem::RefreshChessIcon()
{
    ShowNativeSprite(_chessIcon->Require<Engine::Image>(),
                     CTexture::GetChessTexture(playerInfo->chessSkinId, playerInfo->playerId));
}

void ChessItem::AddClickEvent()
{
    _chessClick->SetEnabled(true);
}

void ChessItem::RemoveClickEvent()
{
    // Pieces overlap: a switched-off button lets the tap through to one that can be chosen.
    _chessClick->SetEnabled(false);
}

void ChessItem::AddClickAndFlicker()
{
    AddClickEvent();
    DoChessIconScale();
    flickerComponent->PlayFlicker();
}

void ChessItem::RemoveClickAndFlicker()
{
    RemoveClickEvent();
    flickerComponent->StopFlicker();
}

void ChessItem::CheckClickerAndFlicker()
{
    if (GameController::gameInfo.GetChessCanFlicker(*playerInfo, Info()))
        AddClickAndFlicker();
    else
        RemoveClickAndFlicker();
}

// Unlike CheckClickerAndFlicker, this leaves a piece that still qualifies as it is, and never adds
// a mark.
void ChessItem::CheckRemoveFlicker()
{
    if (!GameController::gameInfo.GetChessCanFlicker(*playerInfo, Info()))
        RemoveClickAndFlicker();
}

void ChessItem::DoChessIconScale()
{
    _chessIcon->SetLocalScale(RaisedScale);
}

void ChessItem::OnChessMove(const MoveResult& moveResult)
{
    moveComponent->OnChessMove(moveResult);
}

void ChessItem::OnTickMoveBack(const MoveResult& moveResult)
{
    moveComponent->OnTickMoveBack(moveResult);
}

void ChessItem::OnMoveEndRefresh(float scale, Engine::Vec2 offPos)
{
    // Placement moves the piece, but the stack's scale goes to the icon alone. It also replaces
    // the raised scale of a marked or moving piece.
    transfromComponent->RefreshChessPosition(offPos);
    _chessIcon->SetLocalScale(scale);
}

void ChessItem::SetSiblingIndex(size_t i)
{
    GetObject().SetSiblingIndex(i);
}

bool ChessItem::IsInSameCell(const ChessItem& item) const
{
    return Info().cell == item.Info().cell;
}

int ChessItem::CompareTo(const ChessItem& other) const
{
    // Within a cell the local player's pieces are on top; otherwise whichever is lower on screen.
    const GameInfo& game = GameController::gameInfo;
    // A positive result puts this piece later, and so on top. At height 10 against 40, Compare(40,
    // 10) is 1, so the lower piece covers the higher one. Without a local player, height decides
    // within a cell too.
    const int order = IsInSameCell(other) && game.SelfPlayer()
                          ? Compare(game.IsSelf(playerInfo->playerId), game.IsSelf(other.playerInfo->playerId))
                          : Compare(other.GetObject().WorldPosition().y, GetObject().WorldPosition().y);
    // On a tie the smaller id is on top: piece 1 against piece 2 gives Compare(2, 1) = 1. Two of
    // the local player's pieces in one cell are ordered this way.
    return order != 0 ? order : Compare(other.chessId, chessId);
}

void ChessItem::OnSelectChessHandler()
{
    const GameInfo& game = GameController::gameInfo;
    // A watcher's buttons are switched on along with the master's marks, so the tap itself has to
    // be refused here.
    if (!game.IsChoosingChess() || !game.IsSelf(playerInfo->playerId))
        return;

    // A piece at its start offers MaxPoint alone, whatever else is held.
    const auto usable =
        Info().IsIn(Pb::Ludo::BornArea) ? std::vector{GameConfigData::MaxPoint} : game.GetCanMovePointAry(Info());
    // The set merges repeats: 6, 6 and 3 leave two choices and open the picker, while 6 and 6
    // leave one, which is sent at once.
    const std::set<uint32_t> candidates(usable.begin(), usable.end());
    if (candidates.size() > 1)
    {
        // Nothing is sent yet and the marks stay, as the player still has to pick a point.
        UIGameSelectPoint::ShowUI({candidates.begin(), candidates.end()}, chessId, GetObject().LocalPosition());
    }
    else if (!candidates.empty())
    {
        GameController::SendSelectChess(chessId, *candidates.begin());
        // Clears the marks on all pieces straight away, without waiting for the server's answer,
        // so a second tap finds no button.
        QZFrame::QZEntry::Event->Emit(EnumUIEvent::GameSelectChessEnd);
    }
}

} // namespace Ludo
