#pragma once

#include "assets/update/Download.h"
#include "engine/scene/Component.h"

namespace QZFrame::AssetBundlesTool
{

/// Fetches a list of files, a few at a time, and emits `AssetBundleLoadProgress` for each that is in place.
class Downloader : public Engine::Component
{
public:
    /// A file that fails this often stops the queue.
    static constexpr int MaxAttempts = 4;

    void AddDownload(const std::string& url, const std::string& filename, const std::filesystem::path& savePath,
                     const std::string& hash, int64_t len);
    void StartDownload();
    /// Aborts the running transfers and keeps their partial files.
    void Stop();
    /// Goes on with the files that are neither reported nor running.
    void Restart();
    void Clear();

    /// Bytes that have arrived since the files were added, once all have been started.
    int64_t GetDownloadSize() const;
    static std::string GetDisplaySize(int64_t downloadSize);
    static std::string GetDisplaySpeed(float downloadSpeed);

    int maxDownloads = 5;
    std::vector<std::shared_ptr<Download>> downloads;
    /// Bytes to fetch, as reckoned when the files were added.
    int64_t Size = 0;

    /// (position, size, speed). Never called: progress is counted in files.
    Engine::Callback<int64_t, int64_t, float> onUpdate;
    /// Every file has been reported.
    Engine::Callback<> onFinished;
    /// The queue has stopped because of this file.
    Engine::Callback<const Download&> onFailed;

protected:
    void OnUpdate() override;
    void OnDisable() override { Stop(); }

private:
    void QueueMore();
    void StartQueued();
    void UpdateProgressing();
    void HandleFailure(Download& download);
    void OnFinished(Download& download);

    std::vector<std::shared_ptr<Download>> _tostart;
    /// Started and not reported; this includes those that wait for another attempt.
    std::vector<std::shared_ptr<Download>> _progressing;
    /// How many have been reported, and the place of the next one to queue.
    int _finishedIndex = 0;
    size_t _downloadIndex = 0;
    bool _started = false;
};

} // namespace QZFrame::AssetBundlesTool
