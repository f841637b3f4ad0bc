#pragma once

#include "engine/core/Owner.h"
#include "engine/core/Services.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace QZFrame
{

/// The one `T` of this run. It is an `Owner`, so it can listen and run tasks.
template <class T>
class Singleton : public Engine::Owner
{
public:
    /// Created on first use, from any thread.
    static T& Instance()
    {
        if (T* instance = _instance)
            return *instance;

        const std::lock_guard lock(_lock);
        if (!_instance)
        {
            _instance = new T;
            Engine::AtShutdown([] { delete _instance.exchange(nullptr); });
        }
        return *_instance;
    }

protected:
    Singleton() = default;

    /// Makes the next `Instance` a new one. The old one may be running, so it lives until the end of the frame.
    static void ClearInstance() { Engine::KeepUntilFrameEnd(std::shared_ptr<T>(_instance.exchange(nullptr))); }

private:
    static inline std::atomic<T*> _instance = nullptr;
    static inline std::mutex _lock;
};

} // namespace QZFrame
