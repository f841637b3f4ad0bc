/*
 * Builds a seat panel and keeps it in step with whoever sits at its position. OnCreate finds the
 * widgets, connects the buttons and adds the helper components; SetPos then ties the panel to a
 * position, and OnStart draws it. The panel holds no player: each look-up goes through PlayerInfo
 * to the game state, so a change of player is noticed by comparing user ids. The turn, reroll and
 * head methods build on the look-ups defined here.
 */
#include "ludo/game/seats/GamePlayerItem.h"

#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ludo/game/GameController.h"
#include "ludo/game/effects/SpriteFrameAnimation.h"
#include "ludo/game/seats/GamePlayerItemAnimationComponent.h"
#include "ludo/game/seats/TipAutoComponent.h"
#include "ludo/game/support/Art.h"
#include "ludo/game/support/CTexture.h"
#include "ludo/game/support/TextUtils.h"
#include "ludo/room/RoomController.h"

namespace Ludo
{

using Engine::Button;
using Engine::Image;
using Engine::Text;

void GamePlayerItem::OnCreate()
{
    const Engine::Object& widget = GetObject().At("Widget");
    _rollDiceLayout = widget.At("RollDiceLayout");
    _nameText = widget.At<Text>("Name");
    _headIcon = widget.At<Image>("Head/Icon");
    _head.emplace(*_headIcon, widget.At<Image>("Head/HeadFrame"));
    _playerState = widget.At("Head/State");
    _autoImage = _playerState->At("Auto");
    _quitImage = _playerState->At("QuitIcon");
    _rankIcon = widget.At<Image>("Head/RankIcon");
    _rankImage = widget.At<Image>("Rank");
    _rollBtn = widget.At("Roll/RollBtn");
    _rerollBtn = widget.At("Reroll");
    _rerollPriceText = widget.At<Text>("Reroll/RerollPrice/Layout/PointText");
    _rerollPriceIcon = widget.At<Image>("Reroll/RerollPrice/Layout/Point");
    _rerollBg = widget.At<Image>("Reroll/RerollBg");
    _cannotReroll = widget.At("Reroll/CannotReroll");
    _rerollPrice = widget.At("Reroll/RerollPrice");
    _point6Effect = widget.At("Roll/Point6Effect");
    _micForbidden = widget.At("Head/micForbidden");

    TextUtils::SetLocalization(&_rerollPrice->At<Text>("Cancel"), "Remove");
    TextUtils::SetLocalization(&widget.At<Text>("TipAuto/AutoText"), "Auto");
    widget.At<Button>("Head").Clicked.Add(this, &GamePlayerItem::OnHeadClick);
    _rollBtn->Require<Button>().Clicked.Add(this, &GamePlayerItem::OnRollClick);
    _rerollBtn->Require<Button>().Clicked.Add(this, &GamePlayerItem::OnRerollClick);

    autoComponent = widget.At("TipAuto").Add<TipAutoComponent>();
    diceComponent = widget.At("Roll/DiceMc").Add<SpriteFrameAnimation>();
    animationComponent = GetObject().Add<GamePlayerItemAnimationComponent>();
    // ForgetUser touches the name, the head, the microphone mark and the animation component, so
    // it has to come after all of them are set.
    ForgetUser();
}

void GamePlayerItem::OnStart()
{
    RefreshPlayerView();
    // The two handlers below read the player without a null check.
    if (!PlayerInfo())
        return;
    // On re-entry, the request to roll or to choose may have come before this screen did.
    SyncPlayerRollHandler();
    // Both can be called in a row because each returns at once unless the game is in its own
    // stage.
    SyncSelectChessHandler();
}

void GamePlayerItem::SetPos(int pos)
{
    // The animation component looks the player up by its own copy of the position, so both are set
    // together. It must exist by then, which means SetPos comes after OnCreate.
    _pos = animationComponent->Pos = pos;
}

PlayerPtr GamePlayerItem::PlayerInfo() const
{
    return GameController::gameInfo.GetPlayerInfoByPos(_pos);
}

const RoomUserInfo* GamePlayerItem::UserInfo() const
{
    const auto player = PlayerInfo();
    return player ? RoomController::RoomInfo.GetUserById(player->userId) : nullptr;
}

bool GamePlayerItem::IsOwn() const
{
    // Like HasTurn, this reads the player unchecked, so callers make sure that the seat is taken.
    return GameController::gameInfo.IsSelf(PlayerInfo()->playerId);
}

bool GamePlayerItem::HasTurn() const
{
    return PlayerInfo()->playerId == GameController::gameInfo.masterPId;
}

void GamePlayerItem::RefreshPlayerView()
{
    const auto player = PlayerInfo();
    const uint32_t userId = player ? player->userId : 0;
    // An empty seat counts as user 0. Going from user 7 to user 9, or to nobody, wipes the old
    // name and head, while a refresh for user 7 again leaves them and the speaking ring alone.
    if (std::exchange(_shownUserId, userId) != userId)
        ForgetUser();
    GetObject().SetActive(player != nullptr);
    if (!player)
        return;

    // The dice of other players are shown on their turn but cannot be tapped.
    _rollBtn->Require<Button>().SetEnabled(IsOwn());
    RefreshNameText(player->nickName);
    _head->RefreshHeadIcon(player->headAvatar);
    _head->RefreshHeadFrame(player->frame);
    RefreshMicView();
    RefreshRankState();
    RefreshRollState();
    RefreshRerollState();
    RefreshDicePointState(false);
    RefreshPlayerIconState();
}

void GamePlayerItem::RefreshRankState()
{
    const auto player = PlayerInfo();
    // A winner ranked fourth gets no medal. For rank 2, the digit 2 is appended to both texture
    // names.
    const bool hasMedal = player->isWin && player->rank >= 1 && player->rank <= 3;
    _rankImage->GetObject().SetActive(hasMedal);
    _rankIcon->GetObject().SetActive(hasMedal);
    if (!hasMedal)
        return;
    ShowNativeSprite(*_rankImage, CTexture::PlayerRank + std::to_string(player->rank));
    ShowNativeSprite(*_rankIcon, CTexture::PlayerRankIcon + std::to_string(player->rank));
}

void GamePlayerItem::RefreshPlayerIconState()
{
    const GameInfo& game = GameController::gameInfo;
    const auto player = PlayerInfo();
    // Only we are told that we are on auto play or offline.
    const bool isAway = IsOwn() && (player->auto_ || player->offLine);
    _playerState->SetActive(player->isQuitGame || isAway);
    _quitImage->SetActive(player->isQuitGame);
    // The auto mark may be on for a player who is present, since its parent stays hidden unless
    // the player has quit or is away.
    _autoImage->SetActive(!player->isQuitGame);
    if (player->isQuitGame)
        return;

    // The bubble takes the place of the name, so it appears only while no points are held. The
    // early return keeps the arrow off even when it is this player's turn to roll.
    if (isAway && player->auto_ && game.pointList.empty())
    {
        autoComponent->ShowTipAuto();
        _nameText->GetObject().SetActive(false);
        animationComponent->StopTipRollArrow();
        return;
    }

    const bool isToRoll = game.operationType == Pb::Ludo::Roll && HasTurn();
    // Away with points held and no roll due, the bubble is left as it is; RefreshRollDiceLayout
    // has the say there.
    if (isToRoll || !isAway)
        autoComponent->HideTipAuto();
    // TipRollArrow itself ignores panels other than the local player's.
    if (isToRoll)
        animationComponent->TipRollArrow();
}

} // namespace Ludo
