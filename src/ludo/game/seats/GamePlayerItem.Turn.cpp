/*
 * Drives a seat panel through a turn: request to roll, tumbling dice, thrown point, choice of a
 * piece and its move. The handlers run on every seated panel, so they compare the panel's player
 * with masterPId, or with the player in the event, to tell whether it is their turn. Most of the
 * visible state is recomputed from the shared game state, and the rings and arrow are started and
 * stopped along the way.
 */
#include "ludo/game/seats/GamePlayerItem.h"

#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "frame/QZEntry.h"
#include "frame/audio/AudioMgr.h"
#include "ludo/game/GameController.h"
#include "ludo/game/effects/SpriteFrameAnimation.h"
#include "ludo/game/seats/GamePlayerItemAnimationComponent.h"
#include "ludo/game/seats/TipAutoComponent.h"
#include "ludo/game/support/Art.h"
#include "ludo/game/support/CAudio.h"
#include "ludo/game/support/CPrefab.h"
#include "ludo/game/support/CTexture.h"

namespace Ludo
{

using QZFrame::QZEntry;

namespace
{

// A reference and not a copy, so the handlers read the current state at each call.
const GameInfo& game = GameController::gameInfo;
}

void GamePlayerItem::RefreshRollState()
{
    const bool isRacing = !PlayerInfo()->isWin;
    // The local player's dice stay visible between turns, while the others show theirs only on
    // their turn. The tray of points needs the turn in both cases, and a winner shows neither.
    _rollBtn->Parent()->SetActive(isRacing && (IsOwn() || HasTurn()));
    _rollDiceLayout->SetActive(isRacing && HasTurn());
}

void GamePlayerItem::RefreshRollDiceLayout(const std::vector<uint32_t>& pointList)
{
    // Dice objects are added when short and never removed. With three children and one point,
    // child 0 is drawn and children 1 and 2 are hidden for later use.
    while (_rollDiceLayout->ChildCount() < pointList.size())
        Spawn(CPrefab::SRollPoint, *_rollDiceLayout);
    for (size_t i = 0; i < _rollDiceLayout->ChildCount(); ++i)
    {
        Engine::Object& die = _rollDiceLayout->Child(i);
        die.SetActive(i < pointList.size());
        if (i < pointList.size())
            ShowSprite(die.Require<Engine::Image>(), CTexture::GetDicePoint(PlayerInfo()->diceSkinId, pointList[i]));
    }

    // The name, the points and the auto-play bubble share one place.
    const auto selfPlayer = game.SelfPlayer();
    // With no points held, the name returns unless the local player is on auto play.
    _nameText->GetObject().SetActive(pointList.empty() && !(selfPlayer && selfPlayer->auto_));
    if (!pointList.empty())
        autoComponent->HideTipAuto();
}

void GamePlayerItem::RefreshDicePointState(bool isShow)
{
    const uint32_t skinId = PlayerInfo()->diceSkinId;
    ShowNativeSprite(_rollBtn->Require<Engine::Image>(),
                     isShow ? CTexture::GetDicePoint(skinId, game.point) : CTexture::GetDiceBtn(skinId));
    _rollBtn->SetActive(true);
    // A throw that was cut short would be hidden with its tray, and tumble on at the player's next turn.
    diceComponent->Stop();
    // The burst plays from its start whenever it is switched on.
    _point6Effect->SetActive(false);
    _point6Effect->SetActive(isShow && game.point == GameConfigData::MaxPoint);
}

void GamePlayerItem::SyncPlayerRollHandler()
{
    if (game.operationType != Pb::Ludo::Roll)
        return;

    if (HasTurn())
    {
        // curMasterId still holds the player of the previous request, so the head pulses when the
        // turn changes hands but not when the same player is asked to roll again.
        if (curMasterId != game.masterPId)
            animationComponent->TipHeadScale();
        animationComponent->TipHeadAmountMovie(game.OperationSeconds());
        RefreshRollDiceLayout(game.pointList);
    }
    else
    {
        // A panel without the turn is reset here, which also clears what the previous player's
        // panel still showed.
        RefreshRollDiceLayout({});
        RefreshDicePointState(false);
        animationComponent->StopTipHeadAmountMovie();
        animationComponent->StopTipRollArrow();
    }
    curMasterId = game.masterPId;
    RefreshRollState();
    RefreshRerollState();
    // This comes after the tray was refreshed because it may hide the name again and bring up the
    // auto-play bubble. It also starts the arrow.
    RefreshPlayerIconState();
}

void GamePlayerItem::SyncSelectChessHandler()
{
    if (!game.IsChoosingChess())
        return;

    // The arrow asks for a roll, so it goes on every panel once a piece is to be chosen.
    animationComponent->StopTipRollArrow();
    if (HasTurn())
    {
        animationComponent->TipHeadAmountMovie(game.OperationSeconds());
        RefreshRollDiceLayout(game.pointList);
    }
    else
    {
        RefreshRollDiceLayout({});
    }
}

void GamePlayerItem::SyncRollResultHandler()
{
    if (!HasTurn())
        return;

    animationComponent->StopTipRollArrow();
    animationComponent->StopTipHeadAmountMovie();
    animationComponent->StopTipRerollAmountMovie();
    // The button makes way for the tumbling dice. RefreshDicePointState switches it on again when
    // the animation ends.
    _rollBtn->SetActive(false);
    const auto player = PlayerInfo();
    diceComponent->PlayMovie({.imageCount = GameConfigData::DiceMcImageCount,
                              .skinId = player->diceSkinId,
                              .time = GameConfigData::DiceAnimationTime,
                              .type = EnumMovieType::Dice,
                              .playerInfo = player});
    QZEntry::Audio->PlaySound(CAudio::DiceRoll);
}

void GamePlayerItem::OnDiceAnimationEndHandler(const GameMovieArgs& movieArgs)
{
    const auto player = PlayerInfo();
    // The event reaches all seated panels, and only the one whose player threw goes on.
    if (!movieArgs.playerInfo || movieArgs.playerInfo->playerId != player->playerId)
        return;

    const bool revokeOff = player->revokeInfo.revokeOff;
    if (IsOwn())
    {
        // The local player gets the ring around the reroll button, if a reroll is still possible
        // and not switched off. For another player the time runs around the head instead, and its
        // length depends on that player's revokeOff.
        if (!game.IsRerollOutCount() && !revokeOff)
            animationComponent->TipRerollAmountMovie(GameConfigData::RerollTimeCount);
    }
    else if (!game.GetHasChessStarted(player->playerId))
    {
        animationComponent->TipHeadAmountMovie(revokeOff ? GameConfigData::OffRerollTimeCount
                                                         : GameConfigData::RerollTimeCount);
    }

    RefreshDicePointState(true);
    RefreshRollDiceLayout(game.pointList);
    RefreshRerollState();
    if (GameInfo::IsContinueSamePoint6(game.pointList))
        QZEntry::Audio->PlaySound(CAudio::Point6x3);
}

void GamePlayerItem::OnChessMoveStartHandler(const MoveResult& moveResult)
{
    // An empty result means there is no move to react to, so the rings keep running.
    if (!moveResult || !HasTurn())
        return;
    animationComponent->StopTipHeadAmountMovie();
    // A spent point cannot be thrown again.
    animationComponent->StopTipRerollAmountMovie();
}

void GamePlayerItem::OnChessMoveEndHandler()
{
    RefreshRollDiceLayout(game.pointList);
    // While points remain, the dice keep the last throw; once the list is empty they return to the
    // face that asks for one.
    if (game.pointList.empty())
        RefreshDicePointState(false);
}

void GamePlayerItem::SyncPlayerRankHandler()
{
    // A new rank can come with isWin, which the medal, the dice and the reroll button all depend
    // on.
    RefreshRankState();
    RefreshRollState();
    RefreshRerollState();
}

void GamePlayerItem::OnRollClick()
{
    // The button can be tapped at any stage of the local player's panel, so the stage and the turn
    // are checked before a request is sent.
    if (game.operationType != Pb::Ludo::Roll || !game.IsSelf(game.masterPId))
        return;
    animationComponent->StopTipRollArrow();
    GameController::SendGameRoll();
}

} // namespace Ludo
