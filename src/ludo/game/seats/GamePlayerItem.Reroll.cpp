/*
 * Draws the reroll button and decides what a tap on it does. The button is shown only on the local
 * player's panel, and only until that player has won. Its price and look are rebuilt from the game
 * state, while a tap either explains a refusal or sends the request.
 */
#include "ludo/game/seats/GamePlayerItem.h"

#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "frame/GlobalData.h"
#include "frame/QZEntry.h"
#include "frame/audio/AudioMgr.h"
#include "frame/lang/LanguageMgr.h"
#include "frame/ui/UIMgr.h"
#include "ludo/game/GameController.h"
#include "ludo/game/model/MutipleFormat.h"
#include "ludo/game/screens/UIRerollTip.h"
#include "ludo/game/screens/UIToast.h"
#include "ludo/game/seats/GamePlayerItemAnimationComponent.h"
#include "ludo/game/support/Art.h"
#include "ludo/game/support/CAudio.h"
#include "ludo/game/support/CTexture.h"
#include "ludo/room/Session.h"

namespace Ludo
{

using QZFrame::QZEntry;

namespace
{

bool IsQazzo()
{
    return QZFrame::GlobalData::RunType == QZFrame::RunModeType::Qazzo;
}

} // namespace

void GamePlayerItem::RefreshRerollState()
{
    const GameInfo& game = GameController::gameInfo;
    const auto player = PlayerInfo();
    _rerollBtn->SetActive(IsOwn() && !player->isWin);
    if (!_rerollBtn->IsActive())
        return;

    _rerollPriceText->SetText(MutipleFormat::DiamondFormat(game.RerollCost()));
    if (IsQazzo())
        ShowSprite(*_rerollPriceIcon, CTexture::MoneyIcon);
    else
        ShowNativeSprite(*_rerollPriceIcon, "T_Game_SmallPoint");

    const bool isUsedUp = game.IsShowDisabelReroll();
    // Two cases grey the background, but only a used-up reroll also swaps the price for the cannot
    // mark. With revokeOff set and rerolls left, the player sees the disabled background and still
    // the price.
    ShowSprite(*_rerollBg,
               isUsedUp || player->revokeInfo.revokeOff ? CTexture::RerollDisableBg : CTexture::RerollEnableBg);
    _cannotReroll->SetActive(isUsedUp);
    _rerollPrice->SetActive(!isUsedUp);
    if (isUsedUp)
        animationComponent->StopTipRerollAmountMovie();
}

void GamePlayerItem::OnRerollClick()
{
    const auto selfPlayer = GameController::gameInfo.SelfPlayer();
    if (!selfPlayer)
        return;
    QZEntry::Audio->PlaySound(CAudio::Reroll);

    const PlayerRevokeInfo& allowance = selfPlayer->revokeInfo;
    // The first matching case wins, so the order matters: with no times left the toast appears
    // even out of turn, and otherwise a tap out of turn opens the dialog. The price is compared
    // last, and a balance equal to it is enough: 10 against 10 goes through.
    if (allowance.remainTimes == 0)
        UIToast::Show(QZEntry::Lang->GetText("Remove_Council_Times_None"));
    else if (!HasTurn())
        QZEntry::UI->OpenUI<UIRerollTip>();
    else if (allowance.useTimesInRound >= GameConfigData::RerollMaxCountInRound)
        UIToast::Show(QZEntry::Lang->GetText("Remove_Round_Times_None"));
    else if (allowance.ShowDiamonds() > Session::User.diamond)
        UIToast::Show(IsQazzo() ? QZEntry::Lang->GetCommon("MoneyNotEnongh")
                                : QZEntry::Lang->GetErrorCode("DiamondNotEnough"));
    else
    {
        animationComponent->StopTipRerollAmountMovie();
        GameController::SendGameReroll();
    }
}

} // namespace Ludo
