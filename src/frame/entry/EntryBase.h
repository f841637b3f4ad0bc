#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/task/Task.h"
#include "frame/entry/GameSession.h"
#include "host/FlutterRecords.h"

namespace QZFrame
{

/// How far start-up has come, for diagnostics.
enum class LoadingProcess
{
    None = 0,
    GetBaseInfo = 1,
    ReqEntry = 2,
    LoadAB = 3,
    TcpConnect = 4,
    Auth = 5,
    EnterRoom = 6,
};

/// The base of a game's entry, which sits in the game's scene behind the frame's `QZEntry`. It runs the start-up chain
/// (base info, Entry request, assets, connection), follows the app to the background and back, and ends the run.
/// When it is destroyed it takes the frame down with it.
class EntryBase : public Engine::Component
{
public:
    static inline LoadingProcess Process = LoadingProcess::None;

    static const char* Platform();

    /// Starts the chain, or starts it again.
    void Init();
    /// Ends the run. Unless `quitType` is "None", the run has ended already, the host has asked to quit the room or the
    /// game has asked the host to quit, the host is asked to quit the room with it as the reason. A run that has ended
    /// stays down through the background and back.
    void Dispose(const std::string& quitType = "None");

protected:
    /// Reset the game's controllers, then call `RequestBaseInfo`.
    virtual void OnInit() = 0;
    /// Call `PostEntry`. The game itself calls this, once it has the base info.
    virtual void ReqEntry() = 0;
    /// After the chain's first connect, with the heartbeat on.
    virtual void OnTcpConnected() = 0;
    /// After each reconnection, with the heartbeat on.
    virtual void OnRelinkConnect() = 0;
    /// Before the connection closes. It also runs before every `OnInit`, the first one included.
    virtual void OnDispose() = 0;
    /// Back in the foreground, with the reconnection started.
    virtual void OnShow() = 0;
    /// In the background, with the connection closed.
    virtual void OnHide() = 0;
    virtual void OnFlutterUserInfoHandler(const Flutter::FlutterUserInfo& rInfo) = 0;
    /// When false, the chain ends with the assets, and the background interrupts nothing.
    virtual bool NeedsServer() const { return true; }

    /// Asks the host, traces the answer, and hands it on: at once and as null without a host, and not at all if the
    /// run has been disposed by then.
    void RequestBaseInfo(Engine::Callback<const Flutter::FlutterBaseInfo*> handler);

    /// Asks the Entry service of this brand and environment. A good reply is traced and stored in `CBaseHttp`, sets the
    /// log viewer and the language, and leads on to `StartLoadAB`. Anything else ends in the quit alert.
    Engine::Task<> PostEntry(EntryRequest request);

    /// Brings the assets up to date, after which the chain connects.
    void StartLoadAB();

    void AddEvent();
    void RemoveEvent();
    void OnApplicationHide();
    void OnApplicationShow();

    void OnCreate() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void OnDestroy() override;

private:
    void OnAssetBundleLoadProgress(int current, int total);
    void OnFrameInitComplete();
    void OnTcpConnectSuccess();
    void OnRelinkTcpConnected();
    void OnFrameQuitHandler();
    void OnEntryDisposeHandler(const std::string& quitType);

    void StopAwaitingConnect();
    void Disconnect();

    /// Owns the callbacks of the present run; null once that is disposed.
    std::unique_ptr<Engine::Owner> _run;
    /// The host's `QuitRoom` requests made before this entry: a game that has made one since has said why it quits.
    uint64_t _quitRoomsBefore = 0;
    bool _awaitsFirstConnect = false;
    bool _hasTcpConnected = false;
    /// Seconds of real time.
    double _onHideTime = 0;
    double _onShowTime = 0;
};

} // namespace QZFrame
