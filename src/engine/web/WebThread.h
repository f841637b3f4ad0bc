#pragma once

#include "engine/web/WebRequest.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace Engine
{

/// What happened to one transfer since the main thread last asked.
struct WebNews
{
    int status = 0;
    /// The announced length of the reply, or 0.
    uint64_t length = 0;
    std::vector<std::string> blocks;
    WebResult result = WebResult::InProgress;
    std::string error;
};

/// Runs transfers on a thread of its own, so that neither handshakes nor the frame rate hold the other up.
/// It reads ahead of the main thread by a bounded amount.
class WebThread
{
public:
    using Id = uint64_t;

    WebThread();
    ~WebThread();

    Id Start(const WebOptions& options);
    void Cancel(Id id);

    std::map<Id, WebNews> TakeNews();
    /// Blocks until there is news; false if none came in time.
    bool WaitForNews(std::chrono::milliseconds limit);

private:
    class Transfer;

    void Run();
    void FinishTransfers(std::map<Id, std::unique_ptr<Transfer>>& running);
    void Report(Id id, int status, uint64_t length, std::string_view block);

    std::unique_ptr<void, void (*)(void*)> _multi;

    std::mutex _mutex;
    std::condition_variable _changed;
    std::map<Id, std::unique_ptr<Transfer>> _starting;
    std::set<Id> _cancelled;
    std::map<Id, WebNews> _news;
    size_t _unreadBytes = 0;
    Id _lastId = 0;
    bool _stopping = false;

    std::thread _thread;
};

} // namespace Engine
