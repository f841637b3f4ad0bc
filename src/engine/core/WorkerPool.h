#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine
{

/// A few threads kept for the owner's life, for work that only fills what it was handed. A job touches no engine
/// object: it reads what it holds and writes a buffer of its own, which the main thread takes from its future.
class WorkerPool
{
public:
    explicit WorkerPool(int threads);
    /// Finishes the jobs already posted, so that no future is left broken.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    /// Runs `job` on one of the threads; what it throws comes out of the future.
    template <class Result>
    std::shared_future<Result> Run(std::function<Result()> job)
    {
        auto task = std::make_shared<std::packaged_task<Result()>>(std::move(job));
        std::shared_future<Result> result = task->get_future().share();
        Post([task] { (*task)(); });
        return result;
    }

private:
    void Post(std::function<void()> job);
    void Work();

    std::mutex _mutex;
    std::condition_variable _posted;
    std::deque<std::function<void()>> _jobs;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

} // namespace Engine
