/*
 * Runs all transfers on one background thread through curl's multi interface. `Start` and `Cancel`
 * leave entries under the mutex and wake that thread, whose loop in `Run` begins, performs and
 * drops the transfers. `Report` and `FinishTransfers` gather blocks and results by id in `_news`,
 * which `TakeNews` empties for the main thread. `_changed` works both ways: it tells a reader of
 * news, and a writer that there is room again.
 */
#include "engine/web/WebThread.h"

#include <curl/curl.h>

#include <algorithm>
#include <stdexcept>

namespace Engine
{
namespace
{

/// Over all transfers. At 60 frames a second this allows about 1 GB a second.
constexpr size_t MaxUnreadBytes = size_t{16} << 20;
constexpr long BlockBytes = 256 << 10;
constexpr long MaxRedirects = 8;
constexpr const char* Protocols = "http,https";

// The static makes curl's global set-up run once, even if several threads come here together.
CURLM* NewMulti()
{
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    CURLM* multi = initialised == CURLE_OK ? curl_multi_init() : nullptr;
    if (!multi)
        throw std::runtime_error("libcurl could not be started");
    return multi;
}

bool IsSuccess(int status)
{
    return status >= 200 && status < 300;
}

} // namespace

/// One curl handle. It is set up on the main thread and belongs to the web thread from then on.
class WebThread::Transfer
{
public:
    Transfer(WebThread& thread, Id id, const WebOptions& options)
        : _thread(thread), _id(id), _bytesLeft(options.maxBytes), _body(options.body.value_or("")),
          _isFile(options.allowsFiles && (options.url.starts_with("file://") || options.url.starts_with("ftp://")))
    {
        if (!_easy)
            throw std::bad_alloc();
        Set(CURLOPT_URL, options.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, _isFile ? "file,ftp" : Protocols);
        // `allowsFiles` widens only the first address; a redirect is held to http and https either
        // way.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, Protocols);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MaxRedirects);
        Set(CURLOPT_FAILONERROR, 1L);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_BUFFERSIZE, BlockBytes);
        // Lets `FinishTransfers` get from a curl handle back to its transfer.
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_WRITEDATA, this);
        Set(
            CURLOPT_WRITEFUNCTION, +[](char* data, size_t, size_t size, void* self) {
                // Returning a count other than the one given makes curl stop the transfer with a
                // write error.
                return static_cast<Transfer*>(self)->Receive({data, size}) ? size : 0;
            });

        for (const auto& [name, value] : options.headers)
            AddHeader(name + ": " + value);
        if (options.body)
        {
            // Curl does not copy these bytes, so they must come from the member and not from the
            // caller's options.
            Set(CURLOPT_POSTFIELDS, _body.data());
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_body.size()));
            // Curl would otherwise label the body as a submitted form.
            if (std::ranges::none_of(options.headers, [](const auto& pair) { return pair.first == "Content-Type"; }))
                AddHeader("Content-Type: application/octet-stream");
        }
        Set(CURLOPT_HTTPHEADER, _headers.get());
    }

    // The handle must leave the multi handle before `_easy` cleans it up.
    ~Transfer() { curl_multi_remove_handle(_thread._multi.get(), _easy.get()); }

    Id GetId() const { return _id; }
    void Begin() { curl_multi_add_handle(_thread._multi.get(), _easy.get()); }

    void Conclude(CURLcode code, WebNews& news) const
    {
        news.status = Status();
        // Curl reports a status such as 304 as a success, so the status is tested as well.
        if (code == CURLE_HTTP_RETURNED_ERROR || (code == CURLE_OK && !IsSuccess(news.status)))
        {
            news.result = WebResult::StatusError;
            news.error = "HTTP status " + std::to_string(news.status);
        }
        else if (code != CURLE_OK)
        {
            news.result = code == CURLE_BAD_CONTENT_ENCODING ? WebResult::DataError : WebResult::ConnectionError;
            news.error = _tooLong ? "The reply is too long" : curl_easy_strerror(code);
        }
        else
        {
            news.result = WebResult::Success;
        }
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value)
    {
        curl_easy_setopt(_easy.get(), option, value);
    }

    // The append returns the head of the same list, so ownership is released first to keep `reset`
    // from freeing it.
    void AddHeader(const std::string& line) { _headers.reset(curl_slist_append(_headers.release(), line.c_str())); }

    int Status() const
    {
        if (_isFile)
            return 200;
        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        return static_cast<int>(status);
    }

    bool Receive(std::string_view block)
    {
        // With 100 bytes left, blocks of 60 and 40 pass and one more byte fails. The flag lets
        // `Conclude` give the real reason instead of curl's write error.
        _tooLong = block.size() > _bytesLeft;
        if (_tooLong)
            return false;
        _bytesLeft -= block.size();

        curl_off_t length = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        // An unknown length comes as -1 and is passed on as 0.
        if (const int status = Status(); IsSuccess(status))
            _thread.Report(_id, status, static_cast<uint64_t>(std::max<curl_off_t>(length, 0)), block);
        return true;
    }

    WebThread& _thread;
    Id _id;
    uint64_t _bytesLeft;
    bool _tooLong = false;
    std::string _body;
    bool _isFile;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{curl_easy_init(), curl_easy_cleanup};
};

WebThread::WebThread() : _multi(NewMulti(), [](void* multi) { curl_multi_cleanup(multi); }), _thread([this] { Run(); })
{
}

WebThread::~WebThread()
{
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    // Frees a `Report` that waits for room; the wakeup below ends the poll. The join needs both.
    _changed.notify_all();
    curl_multi_wakeup(_multi.get());
    _thread.join();
}

WebThread::Id WebThread::Start(const WebOptions& options)
{
    const Id id = ++_lastId;
    auto transfer = std::make_unique<Transfer>(*this, id, options);
    const std::lock_guard lock(_mutex);
    _starting.emplace(id, std::move(transfer));
    curl_multi_wakeup(_multi.get());
    return id;
}

void WebThread::Cancel(Id id)
{
    const std::lock_guard lock(_mutex);
    // Ids count upwards, so a late cancel finds no transfer and does not hit a newer one.
    _cancelled.insert(id);
    curl_multi_wakeup(_multi.get());
}

std::map<WebThread::Id, WebNews> WebThread::TakeNews()
{
    const std::lock_guard lock(_mutex);
    _unreadBytes = 0;
    _changed.notify_all();
    return std::exchange(_news, {});
}

bool WebThread::WaitForNews(std::chrono::milliseconds limit)
{
    std::unique_lock lock(_mutex);
    return _changed.wait_for(lock, limit, [this] { return !_news.empty(); });
}

void WebThread::Run()
{
    std::map<Id, std::unique_ptr<Transfer>> running;
    for (;;)
    {
        std::set<Id> cancelled;
        {
            const std::lock_guard lock(_mutex);
            if (_stopping)
                return;
            for (auto& [id, transfer] : _starting)
                transfer->Begin();
            running.merge(_starting);
            // Cancelled ids are erased after the merge, so a transfer started and cancelled within
            // one round is dropped before it is performed.
            cancelled.swap(_cancelled);
        }
        for (const Id id : cancelled)
            running.erase(id);

        int active = 0;
        // This calls `Report` on the same thread, so the mutex must not be held here.
        curl_multi_perform(_multi.get(), &active);
        FinishTransfers(running);
        // A wakeup sent before the poll begins makes it return at once, so no entry waits out the
        // minute.
        curl_multi_poll(_multi.get(), nullptr, 0, 60'000, nullptr);
    }
}

void WebThread::FinishTransfers(std::map<Id, std::unique_ptr<Transfer>>& running)
{
    int queued = 0;
    while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &queued))
    {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        {
            const std::lock_guard lock(_mutex);
            // The entry may still hold unread blocks; the result joins them and is read after
            // them.
            transfer->Conclude(message->data.result, _news[transfer->GetId()]);
        }
        _changed.notify_all();
        running.erase(transfer->GetId());
    }
}

void WebThread::Report(Id id, int status, uint64_t length, std::string_view block)
{
    std::string copy(block);
    std::unique_lock lock(_mutex);
    // Waiting here holds up all transfers until the main thread takes the news. The test comes
    // before the addition, so the total may pass the bound by one block.
    _changed.wait(lock, [this] { return _unreadBytes < MaxUnreadBytes || _stopping; });
    _unreadBytes += block.size();
    WebNews& news = _news[id];
    news.status = status;
    news.length = length;
    news.blocks.push_back(std::move(copy));
    _changed.notify_all();
}

} // namespace Engine
