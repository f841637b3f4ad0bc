/*
 * Retries a lost connection on a timer until it is back, the attempts run out or the run ends.
 * StartRelink sets a flag, listens for the connect event and shows the spinner, and OnUpdate makes
 * the attempts while the flag is set. These three endings pass through StopRelink, which undoes
 * that set-up and zeroes the counters.
 */
#include "net/tcp/TcpRelink.h"

#include "engine/core/Time.h"
#include "frame/FrameMsg.h"
#include "frame/GameRun.h"
#include "frame/QZEntry.h"
#include "frame/dialogs/QZTcpRelinkLoading.h"
#include "frame/event/EventMgr.h"
#include "frame/lang/LanguageMgr.h"
#include "frame/log/QZLog.h"
#include "host/NoticeBox.h"
#include "host/VexaQuitType.h"
#include "net/tcp/NanoTcp.h"

namespace QZFrame
{

void TcpRelink::StartRelink()
{
    // Liveness is tested first, so a refused start leaves the flag clear. The exchange keeps a
    // second call from subscribing twice.
    if (!GameRun::IsLive() || std::exchange(_isStartRelink, true))
        return;
    QZEntry::Event->On(FrameMsg::TcpConnectSuccess, this, &TcpRelink::OnTcpConnectSuccess);
    QZTcpRelinkLoading::Instance().Show();
}

void TcpRelink::StopRelink()
{
    if (!std::exchange(_isStartRelink, false))
        return;
    _relinkTimer = 0;
    _reconnectCount = 0;
    QZEntry::Event->Off(FrameMsg::TcpConnectSuccess, this, &TcpRelink::OnTcpConnectSuccess);
    QZTcpRelinkLoading::Instance().Close();
}

void TcpRelink::ShowGiveUpBox()
{
    if (!GameRun::IsLive())
        return;
    ShowNoticeBox(QZEntry::Lang->GetCommon("RelinkToCheckNetwork"), GameRun::RelinkBoxes(), [](bool) {
        QZEntry::Event->Emit(FrameMsg::EntryDispose, std::string(Flutter::VexaQuitType::TcpConnectError));
    });
}

void TcpRelink::OnUpdate()
{
    if (!_isStartRelink)
        return;
    // A run that has begun to end makes no new connection.
    if (!GameRun::IsLive())
        return StopRelink();

    // The count passes 15 with the sixteenth attempt, some 32 seconds after the start.
    if (_reconnectCount > reconnectMaxCount)
    {
        StopRelink();
        QZEntry::Tcp->Close();
        ShowGiveUpBox();
        return;
    }
    if (_relinkTimer >= relinkInterval)
    {
        _relinkTimer = 0;
        // ReConnect does nothing on a link that still counts as connected, so the old one is
        // closed first.
        QZEntry::Tcp->Close();
        QZEntry::Tcp->ReConnect();
        ++_reconnectCount;
    }
    _relinkTimer += Engine::Time::Delta();
}

void TcpRelink::OnDestroy()
{
    _isStartRelink = false;
}

void TcpRelink::OnTcpConnectSuccess()
{
    // Stopped before the event goes out, so its listeners no longer find IsRelinking true.
    StopRelink();
    QZLog::LogCyan("Relink Tcp 网络已连接");
    QZEntry::Event->Emit(FrameMsg::TcpRelinked);
}

} // namespace QZFrame
