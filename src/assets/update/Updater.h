#pragma once

#include "assets/AssetBundleConfig.h"
#include "assets/update/Downloader.h"
#include "assets/update/IUpdater.h"
#include "assets/update/NetworkMonitor.h"
#include "assets/versions/VFile.h"
#include "engine/task/Task.h"

namespace QZFrame::AssetBundlesTool
{

/// Brings the cache up to date with the server's version file, starts the bundle loader, and then announces the assets
/// or loads the main scene. Its object must already have a `NetworkMonitor` and a `Downloader`.
///
/// It shows one box at a time, and closes it when it goes on by itself. Deactivating its object ends it.
class Updater : public Engine::Component, public IUpdater, public INetworkMonitorListener
{
public:
    enum class Step
    {
        Wait,
        Copy,
        Coping,
        Versions,
        Prepared,
        Download
    };

    /// Starts, or starts again from the current step. Does nothing once the files are complete.
    void StartUpdate();
    void Init() { StartUpdate(); }
    /// Ends the game without telling the host.
    static void Quit();

    /// Asks the user, and then deletes what both games have downloaded.
    void Clear();
    /// Asks the user whether to turn the virtual disk on.
    Engine::Task<> RequestVFS();

    /// The view that mirrors the update, for as long as it lives.
    template <class View>
    void SetListener(View& view)
    {
        Listener = &view;
        _listenerLife = view;
    }

    void OnStart() override;
    void OnMessage(const std::string& msg) override;
    void OnProgress(float progress) override;
    void OnVersion(const std::string& ver) override;
    void OnClear() override;
    void OnReachablityChanged(Engine::Reachability reachability) override;

    static std::string GetDownloadURL(const std::string& filename);
    void AddDownload(const VFile& entry);

    /// Copies built-in files into the cache: the data file alone if it is the first, else all.
    Engine::Task<> UpdateCopy(std::vector<VFile> list, std::string basePath);
    static std::string GetStreamingAssetsPath();
    static PlatformEnum RuntimePlatformToPlatform(std::string_view platform);

protected:
    using Component::OnMessage;
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnFocus(bool hasFocus) override;

private:
    Engine::Task<> Checking();
    Engine::Task<> RequestCopy();
    Engine::Task<> CopyBuiltIn();
    Engine::Task<> RequestVersions();
    void PrepareDownloads();
    void BeginDownloads();

    void OnDownloadUpdate(int64_t progress, int64_t size, float speed);
    void OnDownloadFailed(const Download& download);
    void OnComplete();
    /// False when it has had to ask the user.
    bool UpdateDisk();
    Engine::Task<> InitAssets(int version);
    Engine::Task<> LoadGameScene();

    /// Stops what uses the network, and goes on with it. Nothing goes on while the focus is lost.
    void Suspend();
    void Resume();
    /// Goes back to the version file, which may have changed meanwhile.
    void StartOver();

    void Ask(const std::string& text, const std::string& ok, const std::string& no, std::function<void(bool)> then);
    void AskToTryAgain(const char* key, const std::string& detail = {});
    void ShowInitError(const std::string& error);

    IUpdater* LiveListener() const { return _listenerLife ? Listener : nullptr; }

    Step _step = Step::Wait;
    IUpdater* Listener = nullptr;
    Engine::Ref<Engine::Owner> _listenerLife;
    Engine::Ref<Downloader> _downloader;
    Engine::Ref<NetworkMonitor> _monitor;
    std::string _platform;
    std::vector<VFile> _versions;
    /// A loss of the network is being handled.
    bool _reachabilityChanged = false;
    /// The runtime's, as last told.
    bool _hasFocus = true;
    bool _completed = false;
};

} // namespace QZFrame::AssetBundlesTool
