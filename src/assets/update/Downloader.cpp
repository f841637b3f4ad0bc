/*
 * Works through a list of downloads with at most `maxDownloads` of them queued or in progress.
 * `QueueMore` moves files from `downloads` to `_tostart`, `StartQueued` moves them on to
 * `_progressing`, and `OnFinished` takes them out and makes room for the next. `OnUpdate` drives
 * all this, so a queue that has been started moves on with the component's updates. A failed file
 * keeps its place in `_progressing` until its next attempt is due.
 */
#include "assets/update/Downloader.h"

#include "engine/core/Time.h"
#include "engine/web/WebClient.h"
#include "frame/FrameMsg.h"
#include "frame/event/EventMgr.h"
#include "frame/log/QZLog.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace QZFrame::AssetBundlesTool
{
namespace
{

using namespace std::chrono_literals;

/// Served only once a frame, five files at a time could never be more than 300 a second. So while bytes keep coming
/// with no longer gap than this, the queue is served for up to that much real time of the frame.
constexpr auto LongestGap = 3ms;
constexpr auto FrameShare = 12ms;

/// Times the number of failures so far.
constexpr double RetrySeconds = 0.5;

constexpr int64_t Kilobyte = 1024;
constexpr int64_t Megabyte = Kilobyte * Kilobyte;

} // namespace

void Downloader::AddDownload(const std::string& url, const std::string& filename, const std::filesystem::path& savePath,
                             const std::string& hash, int64_t len)
{
    const auto download = std::make_shared<Download>();
    // The id is the index in `downloads`, by which `Stop` finds the entry to replace.
    download->Id = static_cast<int>(downloads.size());
    download->Url = url;
    download->Name = filename;
    download->Hash = hash;
    download->Len = len;
    download->SavePath = savePath;
    download->Completed = {this, &Downloader::OnFinished};
    downloads.push_back(download);

    std::error_code isMissing;
    const auto arrived = static_cast<int64_t>(file_size(download->TempPath(), isMissing));
    // A file of 100 bytes with 40 already in its temporary file adds 60.
    Size += isMissing ? len : len - arrived;
}

// Counts the reports from 0, whereas `Restart` keeps the count. With an empty list nothing is
// reported, so `onFinished` does not come.
void Downloader::StartDownload()
{
    _tostart.clear();
    _finishedIndex = 0;
    Restart();
}

void Downloader::Stop()
{
    _tostart.clear();
    for (const auto& download : std::exchange(_progressing, {}))
    {
        download->Dispose();
        // The clone is unfinished and has no failures, so `Restart` can queue it like a new file.
        downloads[download->Id] = download->Clone();
    }
    _started = false;
}

void Downloader::Restart()
{
    _started = true;
    // Goes through the list from the start again; `QueueMore` passes over what has been reported.
    _downloadIndex = 0;
    QueueMore();
}

void Downloader::Clear()
{
    Stop();
    downloads.clear();
    _finishedIndex = 0;
    _downloadIndex = 0;
    Size = 0;
}

int64_t Downloader::GetDownloadSize() const
{
    int64_t size = Size;
    // Take 100 bytes, of which 40 were there when the file was added and 70 are there now: 60 + 70
    // - 100 gives the 30 that have arrived since.
    for (const auto& download : downloads)
        size += download->Position - download->Len;
    return size;
}

std::string Downloader::GetDisplaySize(int64_t downloadSize)
{
    if (downloadSize >= Megabyte)
        return fmt::format("{0:.2f}MB", static_cast<float>(downloadSize) * (1.0f / Megabyte));
    // Whole units only: 1536 bytes show as 1.00KB, while `GetDisplaySpeed` shows the same number
    // as 1.50KB/s.
    return downloadSize >= Kilobyte ? fmt::format("{0}.00KB", downloadSize / Kilobyte)
                                    : fmt::format("{0}.00B", downloadSize);
}

std::string Downloader::GetDisplaySpeed(float downloadSpeed)
{
    if (downloadSpeed >= Megabyte)
        return fmt::format("{0:.2f}MB/s", downloadSpeed / Megabyte);
    return downloadSpeed >= Kilobyte ? fmt::format("{0:.2f}KB/s", downloadSpeed / Kilobyte)
                                     : fmt::format("{0:.2f}B/s", downloadSpeed);
}

void Downloader::OnUpdate()
{
    const auto end = std::chrono::steady_clock::now() + FrameShare;
    while (_started)
    {
        UpdateProgressing();
        StartQueued();
        // `_started` is asked again because a report in this very round may have ended or stopped
        // the queue.
        if (!_started || std::chrono::steady_clock::now() >= end || !Engine::Use<Engine::WebClient>().Poll(LongestGap))
            break;
    }
}

void Downloader::QueueMore()
{
    while (_downloadIndex < downloads.size() && std::cmp_less(_tostart.size() + _progressing.size(), maxDownloads))
    {
        const auto& download = downloads[_downloadIndex++];
        if (download->Completed && std::ranges::count(_tostart, download) == 0 &&
            std::ranges::count(_progressing, download) == 0)
            _tostart.push_back(download);
    }
}

// Both walk a copy: a report runs listeners, which may stop or clear the queue.

void Downloader::StartQueued()
{
    for (const auto& download : std::vector(_tostart))
    {
        // Files with the same hash and folder share one temporary file. The later one stays queued
        // until the earlier has left `_progressing`, or both would write to it.
        const bool sharesTempFile = std::ranges::count(_progressing, download->TempPath(), &Download::TempPath) > 0;
        if (sharesTempFile || std::erase(_tostart, download) == 0)
            continue;
        // Listed before it starts, because `Start` may finish at once and `OnFinished` then has to
        // find it here.
        _progressing.push_back(download);
        download->Start();
    }
}

void Downloader::UpdateProgressing()
{
    for (const auto& download : std::vector(_progressing))
    {
        download->Update();
        // A file that succeeded has been taken out by `OnFinished`, so one that is finished and
        // still listed has failed.
        if (download->finished && std::ranges::count(_progressing, download) > 0)
            HandleFailure(*download);
    }
}

// Runs in every round while the file waits. The first call sets `retryTime`, which keeps the
// failure from being counted twice. The waits are 0.5, 1 and 1.5 seconds, and the fourth failure
// stops the queue at once.
void Downloader::HandleFailure(Download& download)
{
    const double now = Engine::Time::Now();
    if (!download.retryTime)
    {
        QZLog::Warn("[Assets] --- Download failed:{0}, {1}", download.ToString(), download.Error);
        download.retryTime = now + RetrySeconds * ++download.failures;
    }

    if (download.failures >= MaxAttempts)
    {
        // `Stop` puts a clone into the list, but the copy that `UpdateProgressing` walks keeps
        // this object alive for `onFailed`.
        Stop();
        onFailed(download);
    }
    else if (now >= *download.retryTime)
    {
        download.retryTime.reset();
        download.Retry();
    }
}

void Downloader::OnFinished(Download& download)
{
    std::erase_if(_progressing, [&](const auto& each) { return each.get() == &download; });
    QueueMore();

    const int count = static_cast<int>(downloads.size());
    QZLog::Log("[Assets] --- OnFinished:{0}, {1}", ++_finishedIndex, count);
    EventMgr::Emit(FrameMsg::AssetBundleLoadProgress, int{_finishedIndex}, count);
    // A listener of the event above may have stopped the queue, in which case `_started` is false
    // and the end is not reported.
    if (_finishedIndex == count && std::exchange(_started, false))
        onFinished();
}

} // namespace QZFrame::AssetBundlesTool
