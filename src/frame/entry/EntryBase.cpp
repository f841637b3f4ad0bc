/*
 * Starts and ends the runs of a game and fits the app's life cycle to them. `Init` first disposes
 * the previous run, then makes a new callback owner, registers the event handlers and hands over
 * to the game's `OnInit`, from which the start-up chain proceeds. A null `_run` marks a disposed
 * run, and the background and foreground handlers check it before they act. Quit events,
 * application quit and destruction all go through `Dispose`.
 */
#include "frame/entry/EntryBase.h"

#include "engine/content/Content.h"
#include "engine/content/Template.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "frame/FrameMsg.h"
#include "frame/GameRun.h"
#include "frame/QZEntry.h"
#include "frame/dialogs/QZLoading.h"
#include "frame/event/EventMgr.h"
#include "frame/ui/UIMgr.h"
#include "host/VexaToFlutterManager.h"
#include "net/CBaseHttp.h"
#include "net/tcp/NanoTcp.h"
#include "net/tcp/TcpHeartBeat.h"
#include "net/tcp/TcpRelink.h"

namespace QZFrame
{

const char* EntryBase::Platform()
{
    return Engine::Platform::Name;
}

void EntryBase::Init()
{
    // This also removes the handlers of the previous run, which `AddEvent` would otherwise
    // register a second time.
    Dispose(Flutter::VexaQuitType::None);
    _run = std::make_unique<Engine::Owner>();
    GameRun::Begin();
    // The handlers must be in place before `OnInit`: without a host the base info is answered at
    // once, so the chain can move on within that call.
    AddEvent();
    if (QZEntry::IsFlutter())
        QZLoading::Init(QZEntry::UI->GetLayer(UILayerType::Top),
                        Engine::Use<Engine::Content>().Load<Engine::Template>("Prefabs/P_UILoading"),
                        "T_Loading_" + GlobalData::ProductName + "_" + ToString(GlobalData::RunType));
    QZLoading::Show(QZLoading::InitProgress);
    OnInit();
}

void EntryBase::Dispose(const std::string& quitType)
{
    // The host hears of a run's end once, and not at all if it has asked for that end itself or the game has asked it
    // to quit already; a later quit or destruction only tidies up.
    const bool wasRunning = _run != nullptr;
    // Read before the teardown, during which the game's `OnDispose` could change the answer. If
    // the count was 3 at creation and is 4 now, a quit has been requested since.
    const bool hostAsked = Flutter::VexaToFlutterManager::QuitRoomsAsked() != _quitRoomsBefore ||
                           GameRun::Now() == GameRun::Stage::Quitting;
    Process = LoadingProcess::None;
    _hasTcpConnected = false;
    // The owner goes first, so that no late reply can push the chain on during the teardown.
    _run.reset();
    StopTasks();
    // An updater left running could still announce its end and make the next run connect too
    // early.
    QZEntry::StopAssetBundle();
    RemoveEvent();
    OnDispose();
    Disconnect();
    QZEntry::UI->CloseAll();
    // Only now: the requests that the close stops see the run as it was.
    if (wasRunning)
        GameRun::End();
    if (wasRunning && !hostAsked && quitType != Flutter::VexaQuitType::None)
        Flutter::VexaToFlutterManager::QuitRoom(quitType);
}

void EntryBase::AddEvent()
{
    EventMgr::On(Flutter::FlutterEvent::RespUserInfo, this, &EntryBase::OnFlutterUserInfoHandler);
    EventMgr::On(FrameMsg::FrameInitComplete, this, &EntryBase::OnFrameInitComplete);
    EventMgr::On(FrameMsg::Quit, this, &EntryBase::OnFrameQuitHandler);
    EventMgr::On(FrameMsg::EntryDispose, this, &EntryBase::OnEntryDisposeHandler);
    EventMgr::On(FrameMsg::AssetBundleLoadProgress, this, &EntryBase::OnAssetBundleLoadProgress);
    EventMgr::On(FrameMsg::TcpRelinked, this, &EntryBase::OnRelinkTcpConnected);
}

// Has to match `AddEvent` line by line. `TcpConnectSuccess` is absent because it is registered
// only during the first connect, and `StopAwaitingConnect` removes it.
void EntryBase::RemoveEvent()
{
    EventMgr::Off(Flutter::FlutterEvent::RespUserInfo, this, &EntryBase::OnFlutterUserInfoHandler);
    EventMgr::Off(FrameMsg::FrameInitComplete, this, &EntryBase::OnFrameInitComplete);
    EventMgr::Off(FrameMsg::Quit, this, &EntryBase::OnFrameQuitHandler);
    EventMgr::Off(FrameMsg::EntryDispose, this, &EntryBase::OnEntryDisposeHandler);
    EventMgr::Off(FrameMsg::AssetBundleLoadProgress, this, &EntryBase::OnAssetBundleLoadProgress);
    EventMgr::Off(FrameMsg::TcpRelinked, this, &EntryBase::OnRelinkTcpConnected);
}

void EntryBase::OnApplicationHide()
{
    QZLog::Log("游戏切回后台,断开Tcp");
    _onHideTime = Engine::Time::Real();
    if (!_run)
        return;
    Disconnect();
    OnHide();
}

void EntryBase::OnApplicationShow()
{
    _onShowTime = Engine::Time::Real();
    QZLog::Log("游戏切回前台,切出时长:{:.3f};Tcp ConnectState:{}", _onShowTime - _onHideTime,
               QZEntry::Tcp->IsConnect() ? "True" : "False");
    // A disposed run stays down: only the host's next switch to a game starts one, on a new entry. One that is ending
    // makes no new connection either.
    if (!_run || !NeedsServer() || !GameRun::IsLive())
        return;
    // Without a first connect there is nothing to restore, so the chain starts over from the base
    // info.
    if (!_hasTcpConnected)
        return Init();
    QZEntry::Relink->StartRelink();
    OnShow();
}

void EntryBase::OnCreate()
{
    Engine::Platform& platform = Engine::Use<Engine::Platform>();
    platform.VerticalSync = 0;
    platform.TargetFrameRate = 60;
    platform.KeepScreenAwake = true;
    // Taken before `Init`, so that a quit requested during the first steps already counts as the
    // game's own.
    _quitRoomsBefore = Flutter::VexaToFlutterManager::QuitRoomsAsked();
    QZLog::Guard([this] {
        CBaseHttp::Reset();
        Init();
    });
}

void EntryBase::OnPause(bool paused)
{
    QZLog::Guard([&] { paused ? OnApplicationHide() : OnApplicationShow(); });
}

void EntryBase::OnQuit()
{
    Dispose(Flutter::VexaQuitType::ApplicationQuit);
}

void EntryBase::OnDestroy()
{
    QZLog::Guard([this] {
        // `Dispose` still uses the connection, the heartbeat and the UI, so it must come before
        // `Shutdown`.
        Dispose(Flutter::VexaQuitType::None);
        QZEntry::Shutdown();
    });
}

void EntryBase::OnFrameQuitHandler()
{
    Dispose(Flutter::VexaQuitType::FrameQuitEvent);
}

void EntryBase::OnEntryDisposeHandler(const std::string& quitType)
{
    Dispose(quitType);
}

// Whatever reacts to a lost connection is stopped before the connection is closed. Otherwise
// `OnUpdate` could take the close for a failed first connect and open the give-up box.
void EntryBase::Disconnect()
{
    StopAwaitingConnect();
    QZEntry::HeartBeat->StopHeartBeat();
    QZEntry::Relink->StopRelink();
    QZEntry::Tcp->Close();
}

} // namespace QZFrame
