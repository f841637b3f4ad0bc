/*
 * Runs an HTTP server on its own thread and hands out bundle files, with faults and a byte budget
 * that a test sets from outside. Each request is recorded in Serve, which picks the fault and the
 * bytes and leaves the body to a content provider that runs later. The providers pass their blocks
 * through Send, where the budget is applied. The mutex guards what the test and server threads
 * share, and the condition variable wakes transfers when the budget changes or the server stops.
 */
#include "assets/StoreServer.h"

#include "engine/platform/Files.h"
#include "protocol/common/http.pb.h"

#include <fmt/core.h>

namespace Testing
{
namespace
{

// The most that one provider call passes on, so a large file meets the budget and the stop flag
// again between blocks.
constexpr size_t Block = 64 * 1024;
constexpr const char* Binary = "application/octet-stream";

/// The first byte that a "bytes=N-" range asks for; 0 without one.
size_t RangeStart(const httplib::Request& request)
{
    const std::string range = request.get_header_value("Range");
    return range.starts_with("bytes=") ? std::stoull(range.substr(6)) : 0;
}

} // namespace

StoreServer::StoreServer(std::filesystem::path store) : _store(std::move(store))
{
    _port = _http.bind_to_any_port("127.0.0.1");
    // A connection serves one request and then closes, so a broken transfer affects no later
    // request.
    _http.set_keep_alive_max_count(1);
    _http.Get(R"(/bundles/(\w+)/([^/]+))", [this](const auto& request, auto& reply) { Serve(request, reply); });
    _thread = std::thread([this] { _http.listen_after_bind(); });
    // Returning only once the server runs lets a test send requests at once, and the destructor
    // then stops a running server.
    while (!_http.is_running())
        std::this_thread::yield();
}

StoreServer::~StoreServer()
{
    {
        const std::lock_guard lock(_mutex);
        // Set and announced before the server is stopped: a transfer waiting for budget or stalled
        // on purpose would otherwise never return, and the join would hang.
        _stopping = true;
    }
    _changed.notify_all();
    _http.stop();
    _thread.join();
}

std::string StoreServer::Url() const
{
    return fmt::format("http://127.0.0.1:{}/bundles", _port);
}

std::string StoreServer::EntryUrl(uint16_t gamePort)
{
    PbBase::RespEntry reply;
    reply.set_errcode(PbBase::OK);
    reply.set_bundleurl(Url());
    reply.mutable_tcpurl()->set_host("127.0.0.1");
    reply.mutable_tcpurl()->set_port(gamePort);
    // The reply is serialised once and captured, so later posts get the same bytes.
    _http.Post("/Entry",
               [body = reply.SerializeAsString()](const auto&, auto& answer) { answer.set_content(body, Binary); });
    return fmt::format("http://127.0.0.1:{}/Entry", _port);
}

void StoreServer::Break(const std::string& file, Fault fault, int times)
{
    const std::lock_guard lock(_mutex);
    // Overwrites an earlier fault for the same file, along with what was left of its count.
    _faults[file] = {fault, times};
}

void StoreServer::Replace(const std::string& file, std::string bytes)
{
    const std::lock_guard lock(_mutex);
    _replaced[file] = std::move(bytes);
}

void StoreServer::LimitBytes(int64_t bytes)
{
    {
        const std::lock_guard lock(_mutex);
        // The budget counts from the start of the server, not from this call: with 300 bytes
        // already sent, a limit of 500 lets 200 more through.
        _budget = bytes;
    }
    _changed.notify_all();
}

std::vector<StoreServer::Request> StoreServer::TakeRequests()
{
    const std::lock_guard lock(_mutex);
    return std::exchange(_requests, {});
}

std::vector<std::string> StoreServer::TakeFiles()
{
    std::vector<std::string> files;
    // This empties the record of requests, so their ranges can no longer be taken afterwards.
    for (const Request& request : TakeRequests())
        files.push_back(request.file);
    return files;
}

size_t StoreServer::RequestCount() const
{
    const std::lock_guard lock(_mutex);
    return _requestCount;
}

int64_t StoreServer::BytesSent() const
{
    const std::lock_guard lock(_mutex);
    return _sent;
}

void StoreServer::Serve(const httplib::Request& request, httplib::Response& reply)
{
    const std::string language = request.matches[1];
    const std::string file = request.matches[2];
    std::optional<Fault> fault;
    // Shared because the content providers below still read the bytes after Serve has returned.
    auto bytes = std::make_shared<std::string>();
    {
        const std::lock_guard lock(_mutex);
        _requests.push_back({file, request.get_header_value("Range")});
        ++_requestCount;
        if (const auto found = _faults.find(file); found != _faults.end() && found->second.second > 0)
        {
            fault = found->second.first;
            --found->second.second;
        }
        if (const auto found = _replaced.find(file); found != _replaced.end())
            *bytes = found->second;
    }
    const std::filesystem::path path = _store / language / file;
    // Replacement bytes are served even when the store has no such file; empty ones fall through
    // to the store.
    if (fault == Fault::NotFound || (bytes->empty() && !exists(path)))
    {
        reply.status = 404;
        return;
    }
    if (bytes->empty())
        *bytes = Engine::ReadFile(path);

    // Changing the last byte keeps the length right, so a check of the size alone would not
    // notice.
    if (fault == Fault::WrongBody)
        bytes->back() = static_cast<char>(bytes->back() ^ 0x5A);
    if (fault == Fault::IgnoreRange || fault == Fault::LongBody)
    {
        if (fault == Fault::LongBody)
            bytes->append("surplus");
        reply.status = 200;
        // A chunked body announces no length, so the client can't tell from the headers that it
        // gets surplus bytes or the whole file. The offset starts at 0 whatever range was asked
        // for.
        reply.set_chunked_content_provider(Binary, [this, bytes](size_t offset, httplib::DataSink& sink) {
            if (offset == bytes->size())
                sink.done();
            return offset == bytes->size() || Send(sink, std::string_view(*bytes).substr(offset, Block));
        });
        return;
    }

    const size_t from = RangeStart(request);
    // For a file of 100 bytes, "bytes=99-" still gets one byte and "bytes=100-" gets 416. An empty
    // file asked for from 0 is let through.
    if (from >= bytes->size() && from > 0)
    {
        reply.status = 416;
        return;
    }
    const bool breaksOff = fault == Fault::Cut || fault == Fault::Stall;
    // Half of what the range leaves: with 1000 bytes and "bytes=200-", the end is 200 + 800 / 2 =
    // 600. The full size is still announced, so the client can see that the body is short.
    const size_t end = breaksOff ? from + (bytes->size() - from) / 2 : bytes->size();
    reply.set_content_provider(bytes->size(), Binary,
                               [this, bytes, end, fault](size_t offset, size_t length, httplib::DataSink& sink) {
                                   if (offset >= end)
                                   {
                                       std::unique_lock lock(_mutex);
                                       // The wait releases the mutex, so other transfers go on
                                       // while this one stalls.
                                       if (fault == Fault::Stall)
                                           _changed.wait(lock, [this] { return _stopping; });
                                       return false;
                                   }
                                   const size_t size = std::min({length, end - offset, Block});
                                   return Send(sink, std::string_view(*bytes).substr(offset, size));
                               });
}

// Gives false when the server is stopping or the sink refuses the bytes. It may pass on fewer
// bytes than it is given; the provider is then called again with the offset that was reached.
bool StoreServer::Send(httplib::DataSink& sink, std::string_view bytes)
{
    {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _stopping || _sent < _budget; });
        if (_stopping)
            return false;
        // Trims the block to what is left: with 10 bytes of budget, 10 of 65536 go out. They are
        // counted under the lock so that parallel transfers can't spend the same budget, while the
        // write happens outside it so that a slow client blocks nobody else.
        bytes = bytes.substr(0, static_cast<size_t>(std::min<int64_t>(std::ssize(bytes), _budget - _sent)));
        _sent += std::ssize(bytes);
    }
    return sink.write(bytes.data(), bytes.size());
}

} // namespace Testing
