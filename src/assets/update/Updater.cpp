// The updater's life, its listener, and what interrupts it.

#include "assets/update/Updater.h"

#include "assets/loader/Assets.h"
#include "assets/update/Cache.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Object.h"
#include "frame/FrameMsg.h"
#include "frame/QZEntry.h"
#include "frame/dialogs/QZMessageBox.h"
#include "frame/event/EventMgr.h"
#include "frame/lang/CommonLanConst.h"
#include "frame/lang/LanguageMgr.h"
#include "frame/log/QZLog.h"
#include "host/VexaQuitType.h"

namespace QZFrame::AssetBundlesTool
{
namespace
{

namespace Key = CommonLanConst;

std::string Text(const char* key)
{
    return QZEntry::Lang->GetCommon(key);
}

} // namespace

// Ties the updater to the downloader and the network monitor on the same object. Their callbacks
// lead to `OnComplete`, `OnDownloadFailed` and `OnReachablityChanged`, which carry the update on
// once `Checking` has ended.
void Updater::OnCreate()
{
    QZLog::Guard([this] {
        _downloader = GetObject().Require<Downloader>();
        _downloader->onUpdate = {this, &Updater::OnDownloadUpdate};
        _downloader->onFinished = {this, &Updater::OnComplete};
        _downloader->onFailed = {this, &Updater::OnDownloadFailed};
        _monitor = GetObject().Require<NetworkMonitor>();
        _monitor->listener = this;
        _platform = ToString(RuntimePlatformToPlatform(Engine::Platform::Name));
        // Made out of focus, it waits for the focus as one that has lost it does.
        _hasFocus = Engine::Use<Engine::Platform>().HasFocus;
        Assets::UpdatePath = AssetBundleConfig::SavePath;
    });
}

void Updater::OnDisable()
{
    // Tasks and open boxes both call back into this object, so neither may go on while it is
    // disabled.
    StopTasks();
    QZMessageBox::CloseAllOf(*this);
}

void Updater::OnDestroy()
{
    // The monitor holds a bare pointer, which would otherwise outlast this object. `_monitor` is
    // null if `OnCreate` did not get that far.
    if (_monitor)
        _monitor->listener = nullptr;
}

// May be called at any time. It does nothing once the update is complete, leaves running downloads
// alone, and in other steps replaces the current run by one that goes on from `_step`.
void Updater::StartUpdate()
{
    if (_completed)
        return;
    QZLog::Log("[Assets] --- StartUpdate.Development:{0}", AssetBundleConfig::IsDevelopment ? "True" : "False");
    OnStart();
    if (_step == Step::Download)
        return;
    // Two runs of `Checking` side by side would both move `_step`.
    StopTasks();
    QZMessageBox::CloseAllOf(*this);
    Checking();
}

void Updater::Quit()
{
    EventMgr::Emit(FrameMsg::EntryDispose, std::string(Flutter::VexaQuitType::None));
}

void Updater::Clear()
{
    Ask(Text(Key::CleanNeedReload), Text(Key::Confirm), "取消", [this](bool ok) {
        if (ok)
            OnClear();
    });
}

Engine::Task<> Updater::RequestVFS()
{
    // The promise turns the box's callback into something to await. The lambda holds its own copy
    // of it.
    const Engine::Promise<bool> answer;
    Ask(Text(Key::OpenVFSAlert), Text(Key::Open), "取消", [answer](bool ok) { answer.Resolve(ok); });
    AssetBundleConfig::EnableVfs = co_await answer.GetTask();
}

void Updater::OnStart()
{
    // This is also the engine's start hook, so a listener may hear it once more.
    if (IUpdater* listener = LiveListener())
        listener->OnStart();
}

void Updater::OnMessage(const std::string& msg)
{
    QZLog::Log("[Updater] --- " + msg);
    if (IUpdater* listener = LiveListener())
        listener->OnMessage(msg);
}

void Updater::OnProgress(float progress)
{
    if (IUpdater* listener = LiveListener())
        listener->OnProgress(progress);
}

void Updater::OnVersion(const std::string& ver)
{
    if (IUpdater* listener = LiveListener())
        listener->OnVersion(ver);
}

// Tasks and transfers are stopped before `Cache::Delete`, so that none of them writes a file while
// the cache is being removed. With `_step` back at `Wait` and `_completed` false, the next
// `StartUpdate` runs from the beginning.
void Updater::OnClear()
{
    OnMessage("数据清除完毕");
    OnProgress(0);
    StopTasks();
    _versions.clear();
    _downloader->Clear();
    _reachabilityChanged = false;
    _completed = false;
    _step = Step::Wait;
    Assets::Clear();
    if (IUpdater* listener = LiveListener())
        listener->OnClear();
    Cache::Delete();
}

void Updater::OnFocus(bool hasFocus)
{
    _hasFocus = hasFocus;
    // While a change of network is pending, its box decides how to go on, not the focus.
    if (_reachabilityChanged || _step == Step::Wait || _completed)
        return;
    // In every step: a version file on its way would start the downloads.
    if (hasFocus)
        Resume();
    else
        Suspend();
}

void Updater::OnReachablityChanged(Engine::Reachability reachability)
{
    if (_step == Step::Wait || _completed)
        return;
    // Set until `Resume` clears it. With a network at hand that happens at once; without one it
    // waits for the answer to the box.
    _reachabilityChanged = true;
    Suspend();
    if (reachability != Engine::Reachability::None)
        return Resume();
    Ask(Text(Key::NetworkError), Text(Key::Confirm), Text(Key::Cancel),
        [this](bool ok) { ok ? Resume() : EventMgr::Emit(FrameMsg::Quit); });
}

// Leaves `_step` as it is, which is how `Resume` knows where to go on.
void Updater::Suspend()
{
    StopTasks();
    _downloader->Stop();
}

void Updater::Resume()
{
    // Cleared even when the focus is missing, because `OnFocus` would otherwise ignore its return.
    _reachabilityChanged = false;
    // The update goes on by itself, and a box left open could start it over with a late answer.
    QZMessageBox::CloseAllOf(*this);
    // The focus coming back resumes.
    if (!_hasFocus)
        return;
    if (_step == Step::Download)
        _downloader->Restart();
    else
        StartUpdate();
}

void Updater::StartOver()
{
    // Both have to be reset first: `StartUpdate` returns at once if the update is complete or in
    // the download step.
    _completed = false;
    _step = Step::Versions;
    StartUpdate();
}

void Updater::Ask(const std::string& text, const std::string& ok, const std::string& no, std::function<void(bool)> then)
{
    using Answer = QZMessageBox::EventId;
    // One question at a time: a new one replaces whatever this object still has open.
    QZMessageBox::CloseAllOf(*this);
    // `then` gets true for `Ok` and false for any other answer.
    QZMessageBox::Show(Text(Key::Tips), text, ok, no,
                       {this, [then = std::move(then)](Answer answer) { then(answer == Answer::Ok); }});
}

void Updater::AskToTryAgain(const char* key, const std::string& detail)
{
    // A detail follows the text after a colon, as in "text:Cannot write name". Agreeing starts
    // again from the version file, and declining quits.
    Ask(Text(key) + (detail.empty() ? "" : ":" + detail), Text(Key::TryAgain), Text(Key::Quit),
        [this](bool ok) { ok ? StartOver() : EventMgr::Emit(FrameMsg::Quit); });
}

void Updater::ShowInitError(const std::string& error)
{
    // Either answer quits.
    Ask(Text(Key::InitError) + error + Text(Key::ContactSupport), "确定", "取消", [](bool) { Quit(); });
}

PlatformEnum Updater::RuntimePlatformToPlatform(std::string_view platform)
{
    static constexpr std::pair<std::string_view, PlatformEnum> known[] = {
        {"macOS", PlatformEnum::MacOS},     {"Windows", PlatformEnum::Windows}, {"iPhone", PlatformEnum::Ios},
        {"Android", PlatformEnum::Android}, {"WebGL", PlatformEnum::WebGL},
    };
    // The names have to match exactly, case included; an unknown one gives `Undefined`.
    for (const auto& [name, value] : known)
        if (name == platform)
            return value;
    return PlatformEnum::Undefined;
}

} // namespace QZFrame::AssetBundlesTool
