#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine
{

struct WebOptions
{
    /// Only http and https addresses are fetched, redirects included.
    std::string url;
    /// Also lets `url` be a file or ftp address, which then answers 200. Never for an address from another user.
    bool allowsFiles = false;
    /// The body of a POST. Without one the request is a GET.
    std::optional<std::string> body;
    /// Names and values, for example {"Range", "bytes=100-"}.
    std::vector<std::pair<std::string, std::string>> headers;

    /// A longer reply fails the request.
    uint64_t maxBytes = uint64_t{16} << 20;
    /// The request fails when nothing arrives for this many seconds of the frame clock. 0 waits for ever.
    double stallSeconds = 30;

    /// When set, the reply is written to this file and not kept in memory. A failed request leaves no file.
    std::filesystem::path saveTo;
    /// When set, takes the reply block by block instead of `Body()`; returning false aborts the request.
    /// It never sees the body of an error status.
    std::function<bool(std::string_view block)> onData;
    /// Called once when the request has ended, well or badly, unless it was aborted.
    std::function<void()> onDone;
};

enum class WebResult
{
    InProgress,
    Success,
    /// Refused address, no connection, bad certificate, cut or stalled transfer, or a reply over the size bound.
    ConnectionError,
    /// The server answered with a status other than 2xx.
    StatusError,
    /// The reply arrived, but could not be decoded or stored.
    DataError,
    Aborted,
};

/// One HTTP request, sent when it is made and aborted when it is destroyed.
///
/// Its state changes and its callbacks run on the main thread, early in a frame. A callback may destroy the request.
class WebRequest
{
public:
    explicit WebRequest(WebOptions options);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    /// No callback runs after this. Harmless when the request has ended.
    void Abort();

    const std::string& Url() const;
    WebResult Result() const;
    bool IsDone() const { return Result() != WebResult::InProgress; }
    /// Empty unless the request failed.
    const std::string& Error() const;
    /// The HTTP status, known from the first block on; 0 before. A server that honours a range answers 206.
    int Status() const;

    uint64_t ReceivedBytes() const;
    /// From 0 to 1; it stays at 0 until the end when the server announces no length.
    float Progress() const;
    /// The reply so far, unless it goes to `saveTo` or `onData`.
    const std::string& Body() const;

private:
    std::shared_ptr<class WebExchange> _exchange;
};

} // namespace Engine
