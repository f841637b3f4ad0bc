#pragma once

#include <httplib.h>

#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace Testing
{

/// Serves a store of bundles (a folder for each language) below /bundles/ on a free loopback port, as the game
/// server does, honouring ranges, and puts faults in the way of the files that a test names.
class StoreServer
{
public:
    enum class Fault
    {
        NotFound,
        /// Half the body, then the connection closes.
        Cut,
        /// The whole file with 200, whatever the range.
        IgnoreRange,
        /// The right length with one byte changed.
        WrongBody,
        /// The file and some bytes more.
        LongBody,
        /// Half the body, then nothing more until the server goes.
        Stall,
    };

    explicit StoreServer(std::filesystem::path store);
    ~StoreServer();
    StoreServer(const StoreServer&) = delete;
    StoreServer& operator=(const StoreServer&) = delete;

    /// The base of the download addresses, without the language.
    std::string Url() const;
    /// Also answers POST /Entry as the Entry service would, sending the module here for its bundles and to this
    /// game port, which may be closed.
    std::string EntryUrl(uint16_t gamePort);

    /// The next `times` requests of the file, in any language, meet the fault.
    void Break(const std::string& file, Fault fault, int times = 1);
    /// Serves these bytes as the file, in every language; empty ones bring the store's file back.
    void Replace(const std::string& file, std::string bytes);
    /// Lets only so many body bytes through in all; the transfers then wait until `Unlimit` or the end.
    void LimitBytes(int64_t bytes);
    void Unlimit() { LimitBytes(INT64_MAX); }

    struct Request
    {
        std::string file;
        /// Empty when it asked for the whole file.
        std::string range;
    };
    /// Since the last call.
    std::vector<Request> TakeRequests();
    std::vector<std::string> TakeFiles();
    /// Since the store was made, taken or not.
    size_t RequestCount() const;
    int64_t BytesSent() const;

private:
    void Serve(const httplib::Request& request, httplib::Response& reply);
    /// False when the fault is to cut the body short.
    bool Send(httplib::DataSink& sink, std::string_view bytes);

    std::filesystem::path _store;
    httplib::Server _http;
    int _port = 0;
    std::thread _thread;

    mutable std::mutex _mutex;
    std::condition_variable _changed;
    bool _stopping = false;
    int64_t _budget = INT64_MAX;
    int64_t _sent = 0;
    std::map<std::string, std::pair<Fault, int>> _faults;
    std::map<std::string, std::string> _replaced;
    std::vector<Request> _requests;
    size_t _requestCount = 0;
};

} // namespace Testing
