/*
 * Draws a dialog whose title, two tips and checkmark all follow one flag of the local player,
 * revokeOff. A tap on the toggle asks for the opposite value, and the view is then redrawn from
 * the game state.
 */
#include "ludo/game/screens/UIRerollTip.h"

#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "frame/QZEntry.h"
#include "frame/ui/UIMgr.h"
#include "ludo/game/GameController.h"
#include "ludo/game/support/TextUtils.h"

namespace Ludo
{

void UIRerollTip::OnCreate()
{
    _title = At<Engine::Text>("Widget/Title");
    _tipText1 = At<Engine::Text>("Widget/TipText1");
    _tipText2 = At<Engine::Text>("Widget/TipText2");
    _checkImage = At("Widget/Toggle/Checkmark");
    OnClick("Mask", [] { QZFrame::QZEntry::UI->CloseUI<UIRerollTip>(); });
    OnClick("Widget/Toggle", &UIRerollTip::OnToggleClickHandler);
    RefreshView();
}

void UIRerollTip::RefreshView()
{
    const auto self = GameController::gameInfo.SelfPlayer();
    if (!self)
        return;

    const bool isOff = self->revokeInfo.revokeOff;
    TextUtils::SetLocalization(_title.Get(), isOff ? "Remove_Close" : "Remove_Reroll");
    TextUtils::SetLocalization(_tipText1.Get(), isOff ? "Function_Close" : "Remove_Interval");
    TextUtils::SetLocalization(_tipText2.Get(), isOff ? "Remove_Close" : "Allow_Remove");
    // The checkmark is the inverse of the flag: revokeOff true gives "Remove_Close" and no
    // checkmark.
    _checkImage->SetActive(!isOff);
}

Engine::Task<> UIRerollTip::OnToggleClickHandler()
{
    const auto self = GameController::gameInfo.SelfPlayer();
    if (!self)
        co_return;
    co_await GameController::SendSwitchRerollState(!self->revokeInfo.revokeOff);
    // RefreshView looks the player up again after the wait, so if there is none by then the labels
    // stay as they are.
    RefreshView();
}

} // namespace Ludo
