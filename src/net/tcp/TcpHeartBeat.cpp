/*
 * Measures silence on the game server's link in charged seconds. While it is on, each update sends
 * a ping if one is due or, once the link is closed or the charge reaches the limit, gives up and
 * offers to reconnect. A pong wipes the charge and sets the clock. Giving up leaves a flag that
 * CanAwaitServer reads until the heartbeat is started or stopped again.
 */
#include "net/tcp/TcpHeartBeat.h"

#include "engine/core/Time.h"
#include "frame/FrameMsg.h"
#include "frame/GameRun.h"
#include "frame/QZEntry.h"
#include "frame/event/EventMgr.h"
#include "frame/lang/LanguageMgr.h"
#include "frame/log/QZLog.h"
#include "frame/timer/TimerMgr.h"
#include "host/NoticeBox.h"
#include "net/tcp/NanoTcp.h"
#include "net/tcp/TcpRelink.h"
#include "protocol/common/common.pb.h"

namespace QZFrame
{

using PbBase::Command;

void TcpHeartBeat::StartHeartBeat()
{
    isStartHeartBeat = true;
    _sendPassTime = 0;
    _hasGivenUp = false;
}

void TcpHeartBeat::StopHeartBeat()
{
    isStartHeartBeat = false;
    _hasGivenUp = false;
}

void TcpHeartBeat::OnCreate()
{
    FrameManager::OnCreate();
    NanoNet::IgnoreCmdAry.Add(Command::Req_Heart_Beat);
    NanoNet::IgnoreCmdAry.Add(Command::Resp_Heart_Beat);
}

void TcpHeartBeat::OnUpdate()
{
    if (!isStartHeartBeat)
        return;

    if (!QZEntry::Tcp->IsConnect())
        GiveUp("TcpHeartBeat Tcp连接已断开");
    else if (_sendPassTime < lostTimeMax)
    {
        if (_heatBeatTimer >= heatBeatInterval)
        {
            _heatBeatTimer = 0;
            SendHeartBeat();
        }
        _heatBeatTimer += Engine::Time::Delta();
    }
    else
    {
        // With the timer at 0, a restarted heartbeat waits a full interval before its first ping.
        _heatBeatTimer = 0;
        _sendPassTime = 0;
        GiveUp("心跳超时");
    }
}

void TcpHeartBeat::GiveUp(const char* reason)
{
    // Off before the box goes up, so the next update returns early and does not offer it again.
    isStartHeartBeat = false;
    _hasGivenUp = true;
    QZLog::Log(reason);
    ShowRelinkTip();
}

void TcpHeartBeat::OnDestroy()
{
    StopHeartBeat();
}

Engine::Task<> TcpHeartBeat::SendHeartBeat()
{
    // Charged on sending, not when an answer is late: unanswered pings bring it to 5, 10 and so
    // on, and the sixth to 30, which the next update takes for a loss.
    _sendPassTime += heatBeatInterval;
    PbBase::ReqHeartBeat ping;
    ping.set_msg("ping");
    try
    {
        // No time-out is given, so an unanswered ping goes on waiting until it is stopped, which
        // arrives below as Cancelled.
        const auto reply =
            co_await QZEntry::Tcp->Call<PbBase::RespHeartBeat>(Command::Req_Heart_Beat, Command::Resp_Heart_Beat, ping);
        if (reply.msg() == "pong")
        {
            // One pong clears the whole charge, however many pings before it went unanswered.
            _sendPassTime = 0;
            QZEntry::Timer->SyncServerTime(reply.timestamp());
        }
    }
    catch (const Engine::Cancelled&)
    {
        QZLog::Error("HeartBeat Resp = null");
    }
}

void TcpHeartBeat::ShowRelinkTip()
{
    // A run that is ending, or over, has nothing to reconnect for. A quit that waits on the lost connection ends as
    // the connection closes.
    if (!GameRun::IsLive())
    {
        if (GameRun::Now() == GameRun::Stage::Quitting)
            QZEntry::Tcp->Close();
        return;
    }
    ShowNoticeBox(QZEntry::Lang->GetCommon("CheckNetwork"), GameRun::RelinkBoxes(), [](bool confirmed) {
        if (confirmed)
            TcpRelink::Instance()->StartRelink();
        else
            QZEntry::Event->Emit(FrameMsg::Quit);
    });
}

bool CanAwaitServer()
{
    return QZEntry::Tcp->IsConnect() && !QZEntry::HeartBeat->HasGivenUp() && !QZEntry::Relink->IsRelinking();
}

} // namespace QZFrame
