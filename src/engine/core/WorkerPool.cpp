/*
 * Runs jobs on a fixed set of threads that take them, oldest first, from one locked queue.
 */
#include "engine/core/WorkerPool.h"

#include <algorithm>

namespace Engine
{

WorkerPool::WorkerPool(int threads)
{
    // With none, every future would wait for ever.
    for (int i = 0; i < std::max(threads, 1); ++i)
        _threads.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool()
{
    {
        const std::lock_guard lock(_mutex);
        // Set under the lock, so that no worker misses it between testing its condition and
        // falling asleep.
        _stopping = true;
    }
    _posted.notify_all();
    for (std::thread& thread : _threads)
        thread.join();
}

void WorkerPool::Post(std::function<void()> job)
{
    {
        const std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
    }
    _posted.notify_one();
}

void WorkerPool::Work()
{
    std::unique_lock lock(_mutex);
    for (;;)
    {
        _posted.wait(lock, [this] { return _stopping || !_jobs.empty(); });
        // The wait ended with no job, so the pool is stopping; jobs still queued are run before
        // this.
        if (_jobs.empty())
            return;
        std::function<void()> job = std::move(_jobs.front());
        _jobs.pop_front();
        // Lets other threads post and take jobs meanwhile.
        lock.unlock();
        job();
        lock.lock();
    }
}

} // namespace Engine
