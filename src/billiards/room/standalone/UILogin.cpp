/*
 * Offers either an account login or a local match, as CGameData::IsSingle decides. The account
 * path takes two steps, a login that yields a token and then an authentication over the socket
 * with that token, and opens the lobby only when both answer OK. The local path asks no server: it
 * fills in the session, the room and two players itself and opens the game.
 */
#include "billiards/room/standalone/UILogin.h"

#include "billiards/game/GameController.h"
#include "billiards/game/model/CGameData.h"
#include "billiards/room/PlayerDataController.h"
#include "billiards/room/RoomController.h"
#include "billiards/room/Session.h"
#include "billiards/room/SocketController.h"
#include "billiards/room/standalone/CreateOrJoinRoomController.h"
#include "billiards/room/standalone/UIRegister.h"
#include "engine/ui/InputField.h"
#include "frame/QZEntry.h"
#include "frame/ui/UIMgr.h"
#include "protocol/common/common.pb.h"
#include "protocol/common/http.pb.h"
#include "room/standalone/Accounts.h"

namespace Billiards
{

using Engine::InputField;
using QZFrame::QZEntry;

void UILogin::OnCreate()
{
    OnClick("BtnLogin", &UILogin::OnClickBtnLogin);
    OnClick("BtnRegister", &UILogin::OnClickBtnRegister);
    OnClick("BtnSingle", &UILogin::OnClickBtnSingle);
}

void UILogin::OnEnable()
{
    // Set on every enable, so the buttons follow a mode that changed while the screen was off.
    SetActive("BtnLogin", !CGameData::IsSingle);
    SetActive("BtnRegister", !CGameData::IsSingle);
    SetActive("BtnSingle", CGameData::IsSingle);
}

Engine::Task<> UILogin::OnClickBtnLogin()
{
    const auto login = co_await QZFrame::Accounts::Login(At<InputField>("InputName").GetText(),
                                                         At<InputField>("InputPassword").GetText());
    // Copied before the error code is checked, so the session takes over a refused answer as well.
    QZFrame::Accounts::CopyLogin<Session>(login);
    if (login.errcode() != PbBase::OK)
        co_return;

    const auto auth = co_await SocketController::CallAuth(login.token());
    if (auth.errcode() != PbBase::OK)
        co_return;
    CreateOrJoinRoomController::Instance().OpenUI();
    QZEntry::UI->CloseUI<UILogin>();
}

void UILogin::OnClickBtnRegister()
{
    QZEntry::UI->OpenUI<UIRegister>();
    QZEntry::UI->CloseUI<UILogin>();
}

void UILogin::OnClickBtnSingle()
{
    // Matches the Uid of side 0 below, which makes the local user the first player.
    Session::User.userId = 100;
    RoomController::Instance().RoomData.RoomId = 300;

    PlayerDataController& players = PlayerDataController::Instance();
    // Players left from an earlier match must go before the two new ones are added.
    players.ClearPlayerData();
    // Side 0 gets Uid 100, PlayerId 200 and seat 0; side 1 gets 101, 201 and seat 1.
    for (const int32_t side : {0, 1})
        players.AddPlayerData({.Uid = 100 + side,
                               .PlayerId = 200 + side,
                               .NickName = side == 0 ? "Player 1" : "Player 2",
                               .IsReady = true,
                               .Sex = static_cast<PbBase::EnumSex>(1),
                               .Pos = side,
                               .Icon = side == 0 ? "T_Head_Player_1" : "T_Head_Player_2"});
    GameController::Instance().OpenUI();
    QZEntry::UI->CloseUI<UILogin>();
}

} // namespace Billiards
