// What the local player asks of the server.

#include "ludo/game/GameController.h"

#include "frame/QZEntry.h"
#include "frame/event/EventMgr.h"
#include "frame/lang/LanguageMgr.h"
#include "frame/log/QZLog.h"
#include "frame/ui/UIMgr.h"
#include "ludo/game/model/MutipleFormat.h"
#include "ludo/game/screens/UIRerollTip.h"
#include "ludo/game/screens/UIToast.h"
#include "ludo/game/support/ServerCall.h"
#include "ludo/room/Session.h"
#include "net/tcp/NanoTcp.h"
#include "protocol/ludo/ludoMessage.pb.h"

namespace Ludo
{

using namespace Pb::Ludo;
using PbBase::Command;
using QZFrame::QZEntry;

Engine::Task<> GameController::SendStartGame()
{
    const auto reply = co_await CallServer<LudoRespGameStart>(Command::Ludo_Req_Game_Start,
                                                              Command::Ludo_Resp_Game_Start, LudoReqGameStart());
    // A missing reply has no error code to show, so it is only logged. A refusal by the server is
    // shown to the player as a toast.
    if (!reply)
        QZLog::Error("LudoReqGameStart.Resp = null");
    else if (reply->errcode() == PbBase::OK)
        QZLog::Log("LudoRespGameStart Success");
    else
        UIToast::Show(QZEntry::Lang->GetErrorCode(reply->errcode()));
}

// The reply only confirms the request. The rolled point arrives in a push of its own, which
// `OnSyncRollResult` applies, so nothing in the match state changes here.
Engine::Task<> GameController::SendGameRoll()
{
    const auto reply =
        co_await QZEntry::Tcp->Call<LudoRespRoll>(Command::Ludo_Req_Roll, Command::Ludo_Resp_Roll, LudoReqRoll());
    if (reply.errcode() == PbBase::OK)
        QZLog::Log("LudoRespRoll Success");
}

// `chessId` picks the piece and `point` the roll to spend on it. As with a roll, the reply moves
// nothing: `OnSyncSelectMoveResult` moves the piece and takes the point off the list.
Engine::Task<> GameController::SendSelectChess(uint32_t chessId, uint32_t point)
{
    LudoReqSelectChess request;
    request.set_chessid(chessId);
    request.set_point(point);

    const auto reply = co_await QZEntry::Tcp->Call<LudoRespSelectChess>(Command::Ludo_Req_Select_Chess,
                                                                        Command::Ludo_Resp_Select_Chess, request);
    if (reply.errcode() == PbBase::OK)
        QZLog::Log("LudoRespSelectChess Success");
}

Engine::Task<> GameController::SendGameReroll()
{
    // A lost reply is treated as a refusal: the popup explains the offer either way.
    const auto reply = co_await CallServer<LudoRespRevokePoint>(Command::Ludo_Req_Revoke_Point,
                                                                Command::Ludo_Resp_Revoke_Point, LudoReqRevokePoint());
    // The null test must come first, since a lost reply has no error code to read.
    if (!reply || reply->errcode() != PbBase::OK)
    {
        // A request stopped while the module shuts down finds no screens to open.
        if (QZEntry::UI)
            QZEntry::UI->OpenUI<UIRerollTip>();
        co_return;
    }

    QZLog::LogLawnGreen("LudoRespRevokePoint back");
    // Takes over the balances that the server reports instead of subtracting a price locally. No
    // event is raised here, so a view of the wallet is not told by this method. The new points are
    // not read here either.
    Session::User.diamond = MutipleFormat::ToDouble(MutipleFormat::BigNumToLong(reply->diamond()));
    Session::User.goldBean = reply->goldcoin();
}

// Gives true only when the server accepted the change and named a player we know. `isClose` is
// sent as `revokeoff`, so true asks for rerolls to be turned off.
Engine::Task<bool> GameController::SendSwitchRerollState(bool isClose)
{
    QZLog::LogOrange("SendSwitchRerollState");
    LudoReqRevokeState request;
    request.set_revokeoff(isClose);

    // A lost reply is a refusal, so that the popup still shows the state as it stands.
    const auto reply = co_await CallServer<LudoRespRevokeState>(Command::Ludo_Req_Revoke_State,
                                                                Command::Ludo_Resp_Revoke_State, request);
    // The tests run from left to right, so a null reply is never read. The player is looked up
    // after the wait and therefore comes from the players known at that moment, not from those at
    // the time of the request.
    const auto player =
        reply && reply->errcode() == PbBase::OK && reply->has_playerinfo() ? FindPlayer(reply->playerinfo()) : nullptr;
    if (!player)
        co_return false;

    // The flag comes from the reply, not from `isClose`. If the reply leaves it out, the old value
    // stays, yet the event is still raised and the result is still true.
    if (reply->playerinfo().has_revokeoff())
        player->revokeInfo.revokeOff = reply->playerinfo().revokeoff().value();
    QZEntry::Event->Emit(EnumSocketEvent::RespRerollChange);
    QZLog::LogLawnGreen("revokeOff = {}", FlagText(player->revokeInfo.revokeOff));
    co_return true;
}

Engine::Task<> GameController::SendSetAuto()
{
    const auto reply =
        co_await QZEntry::Tcp->Call<LudoRespAuto>(Command::Ludo_Req_Auto, Command::Ludo_Resp_Auto, LudoReqAuto());
    // A refusal, a reply without a player and an unknown player all end as null, and the method
    // then stops without raising an event.
    const auto player =
        reply.errcode() == PbBase::OK && reply.has_playerinfo() ? FindPlayer(reply.playerinfo()) : nullptr;
    if (!player)
        co_return;

    if (reply.playerinfo().has_auto_())
        player->auto_ = reply.playerinfo().auto_().value();
    QZLog::LogLawnGreen("SetAutoState = {}", FlagText(player->auto_));
    // The same event that `OnSyncGameAuto` raises, so listeners need not care whether the change
    // came from a reply or a push.
    QZEntry::Event->Emit(EnumSocketEvent::SyncAutoState);
}

// Only logs that the server agreed; the match state is left to the pushes.
Engine::Task<> GameController::SendGMEndGame()
{
    const auto reply = co_await QZEntry::Tcp->Call<LudoRespGMEndGame>(
        Command::Ludo_Req_GM_End_Game, Command::Ludo_Resp_GM_End_Game, LudoReqGMEndGame());
    if (reply.errcode() == PbBase::OK)
        QZLog::LogLawnGreen("LudoRespGMEndGame OK");
}

} // namespace Ludo
