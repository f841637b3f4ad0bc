#pragma once

#include <mutex>
#include <utility>
#include <vector>

namespace QZFrame
{

/// Hands received frames from the I/O thread to the main thread, in order.
template <class Frame>
class FrameInbox
{
public:
    /// Calls `decode` until it gives nothing. If it throws, the frames before the broken one are still kept.
    template <class Decode>
    void Fill(Decode decode)
    {
        const std::lock_guard lock(_mutex);
        while (auto frame = decode())
            _frames.push_back(std::move(*frame));
    }

    std::vector<Frame> TakeAll()
    {
        const std::lock_guard lock(_mutex);
        return std::exchange(_frames, {});
    }

private:
    std::mutex _mutex;
    std::vector<Frame> _frames;
};

} // namespace QZFrame
