#pragma once

#include <cstdint>
#include <memory>

namespace Engine
{

/// Anything that references, callbacks, tasks and tweens can belong to. None of them runs after it is gone.
/// Objects and components are owners; a plain class such as a controller becomes one by deriving from this.
class Owner
{
public:
    /// Outlives the owner, for as long as anyone asks about it.
    struct Life
    {
        bool alive = true;
        uint32_t taskGeneration = 0;
    };

    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    ~Owner() { Expire(); }

    /// Ends every task that this owner has started so far: none of them is resumed again.
    void StopTasks() { ++_life->taskGeneration; }

    std::shared_ptr<const Life> GetLife() const { return _life; }

protected:
    /// Counts as gone from now on, although the memory may be freed later.
    void Expire() { _life->alive = false; }

private:
    std::shared_ptr<Life> _life = std::make_shared<Life>();
};

} // namespace Engine
