/*
 * Brings one file from the server to its final place. `Start` opens the temporary file at its end
 * and requests the bytes from there on, and each block passes through `ReceiveData`, which refuses
 * whatever would exceed `Len`. `Update` has to be called again and again, since it is what notices
 * that the request has ended. Control then runs through `CompleteContent` and `Complete` to
 * `CheckError`, which verifies, renames and calls `Completed`.
 */
#include "assets/update/Download.h"

#include "assets/versions/AssetBundleUtility.h"
#include "assets/versions/Versions.h"
#include "engine/core/Log.h"
#include "frame/log/QZLog.h"

#include <utility>

namespace QZFrame::AssetBundlesTool
{
namespace
{

namespace fs = std::filesystem;

constexpr int WholeFile = 200;
constexpr int PartialContent = 206;
constexpr int RangeNotSatisfiable = 416;

std::string WrongLength(int64_t length)
{
    return "下载文件长度异常:" + std::to_string(length);
}

} // namespace

void Download::Start()
{
    if (std::exchange(_running, true))
        return;
    Error.clear();
    finished = false;
    _hasBody = false;

    if (!Open(std::ios::app | std::ios::ate))
    {
        QZLog::Error(Error);
        return Dispose();
    }
    // A part that is already complete needs no request. It goes straight to verification, so
    // `Completed` can run before `Start` returns.
    if (Position >= Len)
        return Complete();

    _request = std::make_unique<Engine::WebRequest>(
        Engine::WebOptions{.url = Url,
                           .headers = {{"Range", fmt::format("bytes={}-", Position)}},
                           .maxBytes = UINT64_MAX, // `ReceiveData` keeps the bound.
                           .onData = [this](std::string_view block) { return ReceiveData(block); }});
    Engine::Log::Info("Start Download：" + Url);
}

void Download::Update()
{
    if (_running && _request && _request->IsDone())
        CompleteContent();
}

void Download::Dispose()
{
    // The stream has to be closed before `CheckError` measures and renames the file.
    _stream.close();
    _request.reset();
    _running = false;
    finished = true;
}

void Download::Retry()
{
    Dispose();
    Start();
}

void Download::Complete(bool stop)
{
    Dispose();
    if (!stop)
        CheckError();
}

void Download::CheckError()
{
    std::error_code ignored;
    if (!fs::exists(TempPath(), ignored))
    {
        Error = "文件不存在";
        return;
    }
    try
    {
        if (Error.empty())
            Verify();
        if (Error.empty())
            fs::rename(TempPath(), SavePath);
    }
    catch (const std::exception& failure)
    {
        QZLog::Error(failure.what());
        Error = "Cannot write " + Name;
    }

    if (!Error.empty())
    {
        fs::remove(TempPath(), ignored);
        return;
    }
    Engine::Log::Info("Complete Download：" + Url);
    // Emptied before the call. `Downloader::QueueMore` takes an empty `Completed` to mean that the
    // file has been reported.
    std::exchange(Completed, {})(*this);
}

// `Position` and `failures` are left at 0, so the clone has all its attempts before it. `Start`
// reads the position anew from the temporary file.
std::shared_ptr<Download> Download::Clone() const
{
    auto clone = std::make_shared<Download>();
    clone->Id = Id;
    clone->Hash = Hash;
    clone->Url = Url;
    clone->Len = Len;
    clone->SavePath = SavePath;
    clone->Completed = Completed;
    clone->Name = Name;
    return clone;
}

float Download::GetProgress() const
{
    return Len > 0 ? static_cast<float>(Position) / static_cast<float>(Len) : 1;
}

std::string Download::ToString() const
{
    return fmt::format("{0}, size:{1}, hash:{2}", Url, Len, Hash);
}

// Appending puts `Position` at the length of the part on disk; truncating puts it back to 0.
bool Download::Open(std::ios::openmode mode)
{
    _stream = std::ofstream(TempPath(), std::ios::binary | mode);
    if (_stream)
        Position = _stream.tellp();
    else
        Error = "Cannot write " + Name;
    return _stream.good();
}

bool Download::ReceiveData(std::string_view block)
{
    if (!std::exchange(_hasBody, true) && !AcceptStatus())
        return false;

    // With `Len` 100 and `Position` 90, a block of 20 is refused before it is written, and the
    // error names 110.
    if (std::ssize(block) > Len - Position)
        Error = WrongLength(Position + std::ssize(block));
    else if (!_stream.write(block.data(), std::ssize(block)).flush())
        Error = "Cannot write " + Name;
    else
        Position += std::ssize(block);
    return Error.empty();
}

bool Download::AcceptStatus()
{
    // A server that ignores the range sends the file from its first byte.
    if (_request->Status() == WholeFile)
        return Position == 0 || Open(std::ios::trunc);
    if (_request->Status() != PartialContent)
        Error = fmt::format("HTTP status {}", _request->Status());
    return Error.empty();
}

void Download::CompleteContent()
{
    // An error that `ReceiveData` has set comes first, as it tells why the transfer was ended.
    if (Error.empty())
        Error = _request->Error();
    if (Error.empty() && Position < Len)
        Error = "unknown error: downloadedBytes < len";

    // A request that brought nothing says nothing against the part that is there, unless it refused the range.
    const bool keepsPart = !_hasBody && Position > 0 && _request->Status() != RangeNotSatisfiable;
    // When the part is kept, `Error` stays set and the file stays on disk, so the next attempt
    // asks for the bytes after it. After a refused range, `CheckError` deletes the part and the
    // next attempt begins at 0.
    Complete(keepsPart);
}

void Download::Verify()
{
    using namespace AssetBundleUtility;
    if (const auto length = static_cast<int64_t>(fs::file_size(TempPath())); length != Len)
        Error = WrongLength(length);
    if (Versions::VerifyBy == VerifyBy::Hash && !VerifyCrc32Hash(GetFileCRC32Hash(TempPath()), Hash))
        Error = "下载文件哈希异常:" + Hash;
}

} // namespace QZFrame::AssetBundlesTool
