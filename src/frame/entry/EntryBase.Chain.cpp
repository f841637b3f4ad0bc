// The steps of the start-up chain, in the order in which they run.

#include "frame/entry/EntryBase.h"

#include "assets/AssetBundleConfig.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "frame/FrameMsg.h"
#include "frame/GameRun.h"
#include "frame/QZEntry.h"
#include "frame/dialogs/QZLoading.h"
#include "frame/event/EventMgr.h"
#include "frame/lang/LanguageMgr.h"
#include "frame/res/ResourcesMgr.h"
#include "frame/util/Md5Utility.h"
#include "host/VexaFlutterCommonController.h"
#include "host/VexaToFlutterManager.h"
#include "net/CBaseHttp.h"
#include "net/http/HttpMgr.h"
#include "net/tcp/NanoTcp.h"
#include "net/tcp/TcpHeartBeat.h"
#include "net/tcp/TcpRelink.h"
#include "protocol/common/DisplayName.h"
#include "protocol/common/common.pb.h"
#include "protocol/common/http.pb.h"

namespace QZFrame
{
namespace
{

using AssetBundlesTool::AssetBundleConfig;
using Flutter::VexaFlutterCommonController::ShowQuitRoomAlert;
namespace Step = Flutter::VexaTraceEventType;

void Trace(const char* step)
{
    Flutter::VexaToFlutterManager::TraceVexaEvent(Flutter::VexaTraceName::VexaLoadingProcess, step);
}

const std::string& Setting(std::string_view name)
{
    return Engine::Use<Engine::Settings>().Text(name);
}

// The request is a copy, so its game type can be lowered in place: in development "Ludo" goes out
// as "ludo", elsewhere it stays as given.
PbBase::ReqEntry ToMessage(EntryRequest request)
{
    if (request.isDev)
        for (char& letter : request.gameType)
            letter = static_cast<char>(std::tolower(letter));

    PbBase::ReqEntry message;
    message.set_secret(Md5Utility::StringToMd5(Setting("EntryPassPhrase")));
    message.set_gametype(request.gameType);
    message.set_platform(EntryBase::Platform());
    message.set_app(request.app);
    message.set_env(request.env);
    message.set_userid(request.userId);
    message.set_resversion(request.resVersion);
    return message;
}

/// Ends the chain. The host's header comes back, so that the user has a way out.
void ShowFailure(const std::string& text)
{
    Flutter::VexaToFlutterManager::SwitchRoomHeader(true);
    ShowQuitRoomAlert(text);
}

// The bar has two scales, since without a host the later authentication does not move it.
float AssetsEnd()
{
    return QZEntry::IsFlutter() ? QZLoading::LoadAbEnd : QZLoading::LocalLoadAbEnd;
}

} // namespace

void EntryBase::RequestBaseInfo(Engine::Callback<const Flutter::FlutterBaseInfo*> handler)
{
    if (!_run)
        return;
    // The wrapper records the progress before the handler runs, because the handler may start the
    // next step, which sets a later value of its own.
    const auto onReply = [handler = std::move(handler)](const Flutter::FlutterBaseInfo* info) {
        Trace(Step::GetBaseInfo);
        Process = LoadingProcess::GetBaseInfo;
        handler(info);
    };
    // The run owns this callback, so a reply that arrives after the run was disposed is dropped.
    Flutter::VexaToFlutterManager::GetBaseInfo({_run.get(), onReply});
}

// The request is taken by value because the coroutine still reads it after the wait, when the
// caller's object may be gone.
Engine::Task<> EntryBase::PostEntry(EntryRequest request)
{
    if (!_run)
        co_return;
    CBaseHttp::LocalEntry = Setting("LocalEntry");
    const auto onError = [](const std::string&) { ShowFailure(QZEntry::Lang->GetErrorCode("EntryError")); };
    const auto reply = co_await QZEntry::Http->Post<PbBase::RespEntry>(CBaseHttp::EntryUrl(request.isDev),
                                                                       ToMessage(request), {_run.get(), onError});
    // A good code is not enough: without the TCP address the chain could load the assets but would
    // have nothing to connect to afterwards.
    if (reply.errcode() != PbBase::OK || !reply.has_tcpurl())
    {
        ShowQuitRoomAlert(Flutter::VexaQuitType::EntryError);
        co_return;
    }

    Trace(Step::RespEntry);
    Process = LoadingProcess::ReqEntry;
    // The reply is stored before anything else uses it: the log switch is read just below, the
    // asset path in `StartLoadAB`, and the port and address once the assets are ready.
    CBaseHttp::Store(reply);

    // In development the log shows whatever the reply says. `switchesLog` governs the logging flag
    // alone; the viewer follows this value in either case.
    const bool showsLog = request.isDev || CBaseHttp::OpenLog;
    if (request.switchesLog)
        QZLog::EnableLog = showsLog;
    if (Engine::Object* viewer = Engine::Use<Engine::World>().Find(Setting("LogViewerName")))
        viewer->SetActive(showsLog);

    AssetBundleConfig::Language = LanguageUtils::Parse(request.lan);
    StartLoadAB();
}

void EntryBase::StartLoadAB()
{
    // Without a host, a configured local language overrides the one from the request. An empty
    // setting leaves that one in force.
    if (!QZEntry::IsFlutter() && !Setting("LocalLan").empty())
        AssetBundleConfig::Language = LanguageUtils::Parse(Setting("LocalLan"));
    QZLoading::Show(QZLoading::GetDataEnd);
    GlobalData::LangType = AssetBundleConfig::Language;
    // With bundles this only starts the update. Progress then comes through
    // `OnAssetBundleLoadProgress`, and the end through `OnFrameInitComplete`.
    QZEntry::InitAssetBundle(CBaseHttp::ABPath, AssetBundleConfig::Language);
    // Built-in art needs no updater, which would otherwise say that it is ready.
    if (QZEntry::Res->Type == ResLoadType::Resource)
        EventMgr::Emit(FrameMsg::FrameInitComplete);
}

void EntryBase::OnAssetBundleLoadProgress(int current, int total)
{
    QZLog::LogCyan("cur:{0},all:{1}", current, total);
    // A total of zero counts as finished and avoids a division by zero. With 3 of 4 loaded, the
    // bar stands three quarters of the way from `GetDataEnd` to the end of the asset stage.
    const float done = total > 0 ? static_cast<float>(current) / static_cast<float>(total) : 1;
    QZLoading::Show(QZLoading::GetDataEnd + done * (AssetsEnd() - QZLoading::GetDataEnd));
}

void EntryBase::OnFrameInitComplete()
{
    // A game without a server ends its chain here, and a run that is already ending opens no
    // connection.
    if (!NeedsServer() || !GameRun::IsLive())
        return;
    Trace(Step::LoadedAB);
    Process = LoadingProcess::LoadAB;
    QZLoading::Show(AssetsEnd());
    // The exchange makes the registration happen once: if the event comes again while the connect
    // is awaited, the flag is already set and no second handler is added.
    if (!std::exchange(_awaitsFirstConnect, true))
        EventMgr::On(FrameMsg::TcpConnectSuccess, this, &EntryBase::OnTcpConnectSuccess);
    QZEntry::Tcp->Connect(CBaseHttp::Port, CBaseHttp::TcpIp);
}

void EntryBase::OnUpdate()
{
    // The client announces no failure, and the heartbeat is not on yet to notice one.
    if (_awaitsFirstConnect && !QZEntry::Tcp->IsConnecting() && !QZEntry::Tcp->IsConnect())
    {
        // The flag is cleared before the box opens, so the next update does not open another one.
        StopAwaitingConnect();
        TcpRelink::ShowGiveUpBox();
    }
}

void EntryBase::OnTcpConnectSuccess()
{
    Trace(Step::TcpConnected);
    QZLoading::Show(QZEntry::IsFlutter() ? QZLoading::TcpConnectEnd : QZLoading::LocalTcpConnectEnd);
    // From now on a return to the foreground reconnects instead of starting the whole chain again.
    _hasTcpConnected = true;
    QZEntry::HeartBeat->StartHeartBeat();
    // This handler serves the first connect only. Later ones are announced by `TcpRelinked` and go
    // to `OnRelinkTcpConnected`.
    StopAwaitingConnect();
    Process = LoadingProcess::TcpConnect;
    OnTcpConnected();
}

// Undoes the registration made in `OnFrameInitComplete`. The flag tells whether there is one, so a
// call with nothing awaited does nothing.
void EntryBase::StopAwaitingConnect()
{
    if (std::exchange(_awaitsFirstConnect, false))
        EventMgr::Off(FrameMsg::TcpConnectSuccess, this, &EntryBase::OnTcpConnectSuccess);
}

void EntryBase::OnRelinkTcpConnected()
{
    GameRun::Relinked();
    _hasTcpConnected = true;
    QZEntry::HeartBeat->StartHeartBeat();
    OnRelinkConnect();
}

Engine::Task<AuthOutcome> Authenticate(AuthRequest request)
{
    PbBase::ReqAuth message;
    message.set_token(request.token);
    message.set_packagetype(request.game);
    message.set_roomid(request.roomId);
    message.set_appver(request.appVersion);
    const auto reply =
        co_await QZEntry::Tcp->Call<PbBase::RespAuth>(PbBase::Command::Req_Auth, PbBase::Command::Resp_Auth, message);
    // The host, or another login, has ended the run meanwhile.
    if (!GameRun::IsLive())
        co_return AuthOutcome::Refused;

    if (reply.errcode() != PbBase::OK)
    {
        QZLog::Log("RespAuth ErrCode = " + PbBase::DisplayName(reply.errcode()));
        ShowFailure(QZEntry::Lang->GetErrorCode(reply.errcode()));
        co_return AuthOutcome::Refused;
    }

    if (!request.hasEnteredRoom)
        Trace(Step::AuthOk);
    EntryBase::Process = LoadingProcess::Auth;
    // Tested before the host check, so that a reconnection without a host leads back into the room
    // and not to the choice of one.
    if (request.isRelink)
        co_return AuthOutcome::EnterRoom;
    if (!QZEntry::IsFlutter())
        co_return AuthOutcome::ChooseRoom;
    QZLoading::Show(QZLoading::AuthEnd);
    co_return AuthOutcome::EnterRoom;
}

} // namespace QZFrame
