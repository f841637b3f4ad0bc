#pragma once

#include "engine/core/Callback.h"
#include "engine/web/WebRequest.h"

#include <fstream>

namespace QZFrame::AssetBundlesTool
{

/// The transfer of one file. The bytes go to a temporary file, which a later transfer resumes, and which takes the
/// place of the final file only once it has been verified.
class Download
{
public:
    Download() = default;
    /// Its request calls back into it.
    Download(const Download&) = delete;
    Download& operator=(const Download&) = delete;

    /// Does nothing while it is running.
    void Start();
    /// Winds the transfer up once its request has ended.
    void Update();
    /// Aborts the transfer and keeps what has arrived.
    void Dispose();
    void Retry();
    /// Disposes, and unless told to stop, goes on to `CheckError`.
    void Complete(bool stop = false);
    /// Verifies the temporary file. A good one is moved into place and reported; any other is deleted.
    void CheckError();

    /// The same file, not yet started.
    std::shared_ptr<Download> Clone() const;
    std::filesystem::path TempPath() const { return SavePath.parent_path() / Hash; }
    float GetProgress() const;
    std::string ToString() const;

    /// Its place in the downloader's list.
    int Id = 0;
    /// Of the last attempt; empty for none.
    std::string Error;
    /// What the version file announces.
    int64_t Len = 0;
    std::string Hash;
    std::string Url;
    /// Bytes in the temporary file.
    int64_t Position = 0;
    std::string Name;
    std::filesystem::path SavePath;
    /// Called when the file is in place, and then cleared. It must not destroy this object.
    Engine::Callback<Download&> Completed;
    /// The last attempt has been wound up, well or badly.
    bool finished = false;

    /// For the downloader: the attempts that have failed, and the game time at which the next is due.
    int failures = 0;
    std::optional<double> retryTime;

private:
    bool Open(std::ios::openmode mode);
    /// False ends the transfer.
    bool ReceiveData(std::string_view block);
    bool AcceptStatus();
    void CompleteContent();
    void Verify();

    std::unique_ptr<Engine::WebRequest> _request;
    std::ofstream _stream;
    bool _running = false;
    bool _hasBody = false;
};

} // namespace QZFrame::AssetBundlesTool
