// The steps of an update, in the order in which they run.

#include "assets/update/Updater.h"

#include "assets/loader/Assets.h"
#include "assets/update/Cache.h"
#include "assets/versions/Versions.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "frame/FrameMsg.h"
#include "frame/GlobalData.h"
#include "frame/event/EventMgr.h"
#include "frame/lang/CommonLanConst.h"
#include "frame/log/QZLog.h"
#include "host/VexaToFlutterManager.h"

#include <ranges>

namespace QZFrame::AssetBundlesTool
{

namespace Key = CommonLanConst;

// Each `if` reads `_step` afresh, so a step that moves it on leads into the next within the same
// run. A step that fails or lacks the focus leaves `_step` alone, the later conditions do not hold
// and the run ends. A later run takes up at the same step.
Engine::Task<> Updater::Checking()
{
    // A failure shows when the version file is written.
    std::error_code ignored;
    std::filesystem::create_directories(AssetBundleConfig::SavePath, ignored);

    if (_step == Step::Wait)
        _step = Step::Copy;
    if (_step == Step::Copy)
        co_await RequestCopy();
    if (_step == Step::Coping)
        co_await CopyBuiltIn();
    if (_step == Step::Versions)
        co_await RequestVersions();
    if (_step == Step::Prepared)
        BeginDownloads();
}

Engine::Task<> Updater::RequestVersions()
{
    // The focus coming back fetches it.
    if (!_hasFocus)
        co_return;
    OnMessage("正在获取版本信息...");
    if (Engine::Use<Engine::Platform>().Network == Engine::Reachability::None)
        co_return AskToTryAgain(Key::CheckNetwork);

    const Engine::WebRequest request({.url = GetDownloadURL(GlobalData::FileName())});
    co_await Engine::Until([&request] { return request.IsDone(); });
    if (!request.Error().empty())
        co_return AskToTryAgain(Key::ServerVersionError, request.Error());

    // The order matters: the bytes are checked before they replace the version file, and the list
    // is read from the file just written. `Guard` turns an exception into false, so each failure
    // ends in a question and `_step` stays at `Versions`.
    if (!Engine::Guard([&] { Cache::CheckVersionFile(request.Body()); }))
        AskToTryAgain(Key::VersionFileError);
    else if (!Engine::Guard([&] { Engine::WriteFile(Cache::VersionFile(), request.Body()); }))
        AskToTryAgain(Key::ServerVersionError, "Cannot write " + GlobalData::FileName());
    else if (!Engine::Guard([this] { PrepareDownloads(); }))
        AskToTryAgain(Key::VersionFileError);
    else if (_versions.empty())
        OnComplete();
    else
        _step = Step::Prepared;
}

void Updater::PrepareDownloads()
{
    // Another try comes through here again, and without this the files of the last one would be
    // listed twice.
    _downloader->Clear();
    Versions::Disk.Clear();
    _versions = Versions::LoadVersions(Cache::VersionFile(), true);
    if (_versions.empty())
        return;

    // The first entry stands for the data file. If that cannot be opened, it is downloaded whole
    // and alone; otherwise the entries after it are compared one by one and only the new ones are
    // fetched.
    if (AssetBundleConfig::EnableVfs && !Cache::OpenDisk())
        return AddDownload(_versions.front());
    for (const VFile& entry : _versions | std::views::drop(1))
        if (Versions::IsNew(AssetBundleConfig::SavePath + entry.Name, entry.Len, entry.Hash))
            AddDownload(entry);
}

std::string Updater::GetDownloadURL(const std::string& filename)
{
    std::string url = AssetBundleConfig::UpdateUrl + "/" + ToString(AssetBundleConfig::Language) + "/" + filename;
    QZLog::Log("[Updater]--资源下载URL:" + url);
    return url;
}

void Updater::AddDownload(const VFile& entry)
{
    _downloader->AddDownload(GetDownloadURL(entry.Name), entry.Name, AssetBundleConfig::SavePath + entry.Name,
                             entry.Hash, entry.Len);
}

void Updater::BeginDownloads()
{
    // `_step` stays at `Prepared`, so the returning focus comes back to this point through
    // `Resume` and `Checking`.
    if (!_hasFocus)
        return;
    OnMessage("正在检查版本信息...");
    Flutter::VexaToFlutterManager::TraceVexaEvent(Flutter::VexaTraceName::VexaLoadingProcess,
                                                  Flutter::VexaTraceEventType::DownLoadAB);
    // Not by `Size`: a file may need no more bytes and still have to be verified and moved.
    if (_downloader->downloads.empty())
        return OnComplete();
    QZLog::Log("发现内容更新，总计需要下载 " + Downloader::GetDisplaySize(_downloader->Size) + " 内容");
    // This only queues the files. They start in the downloader's next update, so none can finish
    // before `_step` is set below.
    _downloader->StartDownload();
    _step = Step::Download;
}

void Updater::OnDownloadUpdate(int64_t progress, int64_t size, float speed)
{
    OnMessage("下载中..." + Downloader::GetDisplaySize(progress) + "/" + Downloader::GetDisplaySize(size) + ", 速度：" +
              Downloader::GetDisplaySpeed(speed));
    // A size of 0 counts as done and is kept out of the division.
    OnProgress(size > 0 ? static_cast<float>(progress) / static_cast<float>(size) : 1);
}

void Updater::OnDownloadFailed(const Download& download)
{
    // The downloader has already stopped. Another try returns to the version step, which draws up
    // a new list.
    AskToTryAgain(Key::DownloadError, download.Error);
}

// Reached when the version list is empty, when there is nothing to download, and when the last
// file has been reported. `_completed` lets the first call through and holds back later ones until
// `StartOver` or `OnClear` resets it. If `UpdateDisk` fails, it has already asked the user, so
// nothing more happens here.
void Updater::OnComplete()
{
    if (std::exchange(_completed, true) || (AssetBundleConfig::EnableVfs && !UpdateDisk()))
        return;
    OnProgress(1);
    OnMessage("更新完成");
    const int version = Versions::LoadVersion(Cache::VersionFile());
    if (version > 0)
        OnVersion(std::to_string(version));
    InitAssets(version);
}

// Brings `Versions::Disk` in line with what has been downloaded. Loose files are first merged into
// the data file, whereas a data file that was itself downloaded only has to be opened. False means
// that the user has been asked to try again.
bool Updater::UpdateDisk()
{
    std::vector<VFile> newFiles;
    for (const auto& download : _downloader->downloads)
        newFiles.push_back({.Hash = download->Hash, .Len = download->Len, .Name = download->Name});
    // Without downloads, the disk is as the check for new files has opened it.
    if (newFiles.empty() && !_versions.empty())
        return true;
    // Without a data file there is nothing to merge into or to open, and the loose files serve as
    // they are.
    if (std::error_code ignored; !exists(Cache::DataFile(), ignored))
        return true;

    if (!newFiles.empty())
    {
        OnMessage("更新本地版本信息");
        // Looking at the first is enough, because `PrepareDownloads` never lists the data file
        // together with others.
        if (newFiles.front().Name != GlobalData::DataName() &&
            !Engine::Guard([&] { Versions::UpdateDisk(Cache::DataFile(), newFiles); }))
        {
            AskToTryAgain(Key::DownloadError, "Cannot write " + GlobalData::DataName());
            return false;
        }
    }
    // Opened again even if it was open before, since the merge has changed the file. With an empty
    // version list this is the first time it is opened.
    const bool isOpen = Cache::OpenDisk();
    // `OpenDisk` deletes a data file that it cannot read, so another try downloads it whole.
    if (!isOpen)
        AskToTryAgain(Key::VersionFileError);
    return isOpen;
}

Engine::Task<> Updater::InitAssets(int version)
{
    OnMessage("正在初始化");
    const auto request = Assets::Initialize();
    request->version = version;
    co_await request->Wait();
    request->Release();

    // This error alone leads back to the version step; after any other the user can only quit.
    if (request->error == Key::VersionFileError)
        AskToTryAgain(Key::VersionFileError);
    else if (!request->error.empty())
        ShowInitError(request->error);
    else if (AssetBundleConfig::IsNeedLoadScene)
        LoadGameScene();
    else
        EventMgr::Emit(FrameMsg::FrameInitComplete);
}

Engine::Task<> Updater::LoadGameScene()
{
    Assets::AddSearchPath(AssetBundleConfig::SceneSearchPath);
    // `OnComplete` has reported 1, and the scene now counts from 0 again.
    OnProgress(0);
    OnMessage("加载游戏场景");
    const auto scene = Assets::LoadSceneAsync(AssetBundleConfig::MainSceneName, false);
    while (!scene->isDone())
    {
        OnProgress(scene->progress());
        co_await Engine::NextFrame();
    }
    // Only a failure is reported here; `FrameInitComplete` is not emitted on this path.
    if (!scene->error.empty())
        ShowInitError(scene->error);
}

} // namespace QZFrame::AssetBundlesTool
