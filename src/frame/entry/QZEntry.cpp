/*
 * Sets up the frame that a game runs on: it takes its options from the scene's attributes, copies
 * them to the global settings, and adds the managers that other code reaches through static
 * members. `Configure` has to run before `Init`, which relies on the fields it fills. Built-in
 * assets are announced as ready at once, whereas bundles wait for `InitAssetBundle`, which creates
 * a separate updater object. `FrameInitComplete` removes that updater again. `Shutdown` is a step
 * of its own, called when the game's entry is destroyed.
 */
#include "frame/QZEntry.h"

#include "assets/loader/Assets.h"
#include "assets/loader/LoaderSource.h"
#include "assets/update/Updater.h"
#include "emoji/EM_EmojiManager.h"
#include "engine/content/Attributes.h"
#include "engine/content/Content.h"
#include "engine/content/Template.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "frame/FrameMsg.h"
#include "frame/audio/AudioMgr.h"
#include "frame/dialogs/QZLoading.h"
#include "frame/dialogs/QZMessageBox.h"
#include "frame/dialogs/QZTips.h"
#include "frame/event/EventMgr.h"
#include "frame/lang/LanguageMgr.h"
#include "frame/res/ResourcesMgr.h"
#include "frame/timer/TimerMgr.h"
#include "frame/ui/UIMgr.h"
#include "host/VexaMessageManager.h"
#include "net/http/HttpMgr.h"
#include "net/legacy/SocketMgr.h"
#include "net/tcp/NanoTcp.h"
#include "net/tcp/TcpHeartBeat.h"
#include "net/tcp/TcpRelink.h"

namespace QZFrame
{
namespace
{

using AssetBundlesTool::AssetBundleConfig;

// A missing attribute gives null, for which the message box and the toasts fall back on their
// built-in templates.
std::shared_ptr<Engine::Template> ReadTemplate(const Engine::Attributes& attributes, std::string_view name)
{
    return attributes.Has(name) ? Engine::Use<Engine::Content>().Find<Engine::Template>(attributes.Text(name))
                                : nullptr;
}

// The fold runs from left to right, so the order of the arguments is the order of shutdown. An
// empty reference is skipped.
template <class... Managers>
void ShutDownEach(const Engine::Ref<Managers>&... managers)
{
    ((managers ? managers->Shutdown() : void()), ...);
}

} // namespace

void QZEntry::Configure(const Engine::Attributes& attributes)
{
    _messageBoxPrefab = ReadTemplate(attributes, "messageBoxPrefab");
    _tipsPrefab = ReadTemplate(attributes, "tipsPrefab");
    _loadingPrefab = ReadTemplate(attributes, "loadingPrefab");
    // The setting supplies only the default; a `resLoadType` attribute in the scene takes
    // precedence over it.
    const bool usesBundles = Engine::Use<Engine::Settings>().Flag("UseAssetBundles");
    _resLoadType = attributes.Choice("resLoadType", usesBundles ? ResLoadType::AssetBundle : ResLoadType::Resource,
                                     {{"Resource", ResLoadType::Resource}, {"AssetBundle", ResLoadType::AssetBundle}});
    // The present values are passed as defaults, so an absent attribute leaves its field as it
    // was.
    _isDevelopment = attributes.Flag("isDevelopment", _isDevelopment);
    _isSubProject = attributes.Flag("isSubProject", _isSubProject);
    _isDontDestroyOnLoad = attributes.Flag("isDontDestroyOnLoad", _isDontDestroyOnLoad);
    _productName = attributes.Text("productName");
    _runType = attributes.Choice(
        "runType", _runType,
        {{"Local", RunModeType::Local}, {"Jovalo", RunModeType::Jovalo}, {"Qazzo", RunModeType::Qazzo}});
}

void QZEntry::OnCreate()
{
    QZLog::Guard([this] { Init(); });
}

void QZEntry::Init()
{
    MainCamera = Engine::Camera::Main();
    const std::string product = _productName.empty() ? Engine::Platform::ProductName : _productName;
    // The bundles of the game that ran before would lie over this one's art.
    if (std::exchange(GlobalData::ProductName, product) != product)
        AssetBundlesTool::Assets::Clear();
    GlobalData::IsDontDestroyOnLoad = _isDontDestroyOnLoad;
    GlobalData::RunType = _runType;
    if (GlobalData::IsDontDestroyOnLoad)
        GetObject().SurviveSceneLoads();

    // The managers have to exist before the lines below use them, such as those that set the type
    // and the bundle source of `Res`.
    AddManagers();
    Event = EventMgr::Instance();
    Config = Data::BaseConfig::Load();

    UI = GetObject().Add<UIMgr>();
    UI->InitMessageBox(_messageBoxPrefab);
    UI->InitTips(_tipsPrefab);
    UI->InitLoading(_loadingPrefab);

    Flutter::VexaMessageManager::Instance().Init();

    // The type and the source are set before the event goes out, since a listener may start to
    // load at once.
    Res->Type = _resLoadType;
    Res->Bundles = std::make_shared<AssetBundlesTool::LoaderSource>();
    AssetBundleConfig::IsDevelopment = _isDevelopment;
    AssetBundleConfig::IsNeedLoadScene = !_isSubProject;
    // Built-in assets need no download, so the frame is ready here. Bundles must wait until the
    // Entry reply has given their address and `StartLoadAB` passes it on.
    if (_resLoadType == ResLoadType::Resource)
        Event->Emit(FrameMsg::FrameInitComplete);
    else
        Engine::Use<Engine::Content>().HideGroupFromFind();

    EM_Emoji::EM_EmojiManager::Instance().Init();
}

void QZEntry::AddManagers()
{
    // This is also the order of their updates.
    Engine::Object& object = GetObject();
    Socket = object.Add<SocketMgr>();
    Tcp = object.Add<NanoTcp>();
    Res = object.Add<ResourcesMgr>();
    Audio = object.Add<AudioMgr>();
    Http = object.Add<QZFrame::Http::HttpMgr>();
    Timer = object.Add<TimerMgr>();
    Lang = object.Add<LanguageMgr>();
    HeartBeat = object.Add<TcpHeartBeat>();
    Relink = object.Add<TcpRelink>();
}

// Paired with `OnDisable`, so that the handler is registered only while the component is enabled.
void QZEntry::OnEnable()
{
    EventMgr::On(FrameMsg::FrameInitComplete, this, &QZEntry::OnFrameInitComplete);
}

void QZEntry::OnDisable()
{
    EventMgr::Off(FrameMsg::FrameInitComplete, this, &QZEntry::OnFrameInitComplete);
}

// The managers are not shut down here but in `Shutdown`, which `EntryBase::OnDestroy` calls.
void QZEntry::OnDestroy()
{
    MainCamera = nullptr;
    Config.reset();
    QZMessageBox::Dispose();
    QZLoading::Dispose();
    QZTips::Dispose();
}

void QZEntry::InitAssetBundle(const std::string& url, LanguageType language)
{
    if (Res->Type != ResLoadType::AssetBundle)
        return;
    // An empty path selects the test address from the bundle configuration.
    AssetBundleConfig::UpdateUrl = url.empty() ? AssetBundleConfig::UpdateUrlTest : url;
    AssetBundleConfig::Language = language;

    // A restarted chain comes through here again, and the earlier updater must not work beside the
    // new one.
    StopAssetBundle();
    _updater = Engine::Object::Create("AssetBundleUpdater");
    _updater->Add<AssetBundlesTool::NetworkMonitor>();
    _updater->Add<AssetBundlesTool::Downloader>();
    // Started last, when the address, the language and the two components beside it are in place.
    _updater->Add<AssetBundlesTool::Updater>().StartUpdate();
}

void QZEntry::StopAssetBundle()
{
    // The exchange empties the member first, so a repeated call, or one before any update, finds
    // nothing to stop.
    if (const auto updater = std::exchange(_updater, {}))
    {
        // Destruction waits for the end of the frame, and until then it must neither write nor announce anything.
        updater->SetActive(false);
        updater->Destroy();
    }
}

// The updater itself may be the one announcing this. As its destruction is delayed, it still
// exists when the call returns to it.
void QZEntry::OnFrameInitComplete()
{
    StopAssetBundle();
}

// The first group shuts down while the event hub is still up, the last three after it, so their
// shutdown must not depend on events.
void QZEntry::Shutdown()
{
    ShutDownEach(Socket, Tcp, Res, Audio, Http, Timer);
    EventMgr::Shutdown();
    ShutDownEach(HeartBeat, Relink, UI);
}

} // namespace QZFrame
