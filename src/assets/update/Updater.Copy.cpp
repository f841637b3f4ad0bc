// The copying of bundles that come with the app. The app ships none, so the copy step leads straight on.

#include "assets/update/Updater.h"

#include "assets/update/Cache.h"
#include "assets/versions/Versions.h"
#include "engine/task/Wait.h"
#include "frame/GlobalData.h"
#include "frame/log/QZLog.h"

namespace QZFrame::AssetBundlesTool
{

Engine::Task<> Updater::RequestCopy()
{
    // Passes over `Step::Coping`, so `Checking` goes on with the version file.
    _step = Step::Versions;
    co_await Engine::NextFrame();
}

Engine::Task<> Updater::CopyBuiltIn()
{
    co_await UpdateCopy(Versions::LoadVersions(Cache::VersionFile() += ".tmp", false), GetStreamingAssetsPath() + "/");
    _step = Step::Versions;
}

// Takes its arguments by value, since the coroutine still uses them after it has been suspended. A
// list that begins with the data file is cut down to that one entry.
Engine::Task<> Updater::UpdateCopy(std::vector<VFile> list, std::string basePath)
{
    if (basePath.find("://") == std::string::npos)
        basePath = "file://" + basePath;
    const bool isDataFile = !list.empty() && list.front().Name == GlobalData::DataName();
    if (isDataFile)
        list.resize(1);

    for (size_t index = 0; index < list.size(); ++index)
    {
        const std::string target = AssetBundleConfig::SavePath + list[index].Name;
        // The copy is made beside the target and renamed when complete, so a failed one leaves the
        // old file as it was.
        const std::string aside = target + ".new";
        const Engine::WebRequest request(
            {.url = basePath + list[index].Name, .allowsFiles = true, .maxBytes = UINT64_MAX, .saveTo = aside});
        while (!request.IsDone())
        {
            if (isDataFile)
            {
                OnMessage("正在复制文件");
                OnProgress(request.Progress());
            }
            co_await Engine::NextFrame();
        }
        if (request.Error().empty())
            std::filesystem::rename(aside, target);
        else
            QZLog::Error("Cannot copy {0}: {1}", request.Url(), request.Error());

        if (!isDataFile)
        {
            OnMessage(fmt::format("正在复制文件：{0}/{1}", index, list.size()));
            // Counts from 0: of four files, the last reports 0.75.
            OnProgress(static_cast<float>(index) / static_cast<float>(list.size()));
        }
    }
}

std::string Updater::GetStreamingAssetsPath()
{
    const std::string folder = absolute(Engine::Use<Engine::Platform>().ContentFolder);
    const PlatformEnum platform = RuntimePlatformToPlatform(Engine::Platform::Name);
    if (platform == PlatformEnum::Android)
        return folder;
    // A Windows path such as "C:/app" has no leading slash and needs the third one here, while
    // "/app" brings its own. For Android the bare folder is returned, and `UpdateCopy` adds the
    // scheme.
    return (platform == PlatformEnum::Windows ? "file:///" : "file://") + folder;
}

} // namespace QZFrame::AssetBundlesTool
