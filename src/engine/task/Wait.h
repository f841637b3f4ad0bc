#pragma once

#include "engine/task/Task.h"

#include <functional>

namespace Engine
{

/// A point in the frame loop that a task can await. A task that does so is called a routine.
class [[nodiscard]] Wait
{
public:
    Wait(Tasks::Phase phase, std::function<bool()> condition, bool mayBeOverAtOnce = false);

    bool await_ready() const { return _mayBeOverAtOnce && _condition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting)
    {
        waiting.promise().wait = this;
    }
    void await_resume() const;

    /// For the frame loop: a wait can end only in a round of its own phase that began after it did.
    void Arm(Tasks::Phase phase) { _armed = phase == _phase; }
    bool IsOver();

private:
    Tasks::Phase _phase;
    std::function<bool()> _condition;
    bool _mayBeOverAtOnce;
    bool _armed = false;
    std::exception_ptr _failure;
};

/// After the updates of the next frame.
Wait NextFrame();
/// After this frame's layout, before its destruction.
Wait EndOfFrame();
/// Seconds of game time.
Wait Delay(float seconds);
/// Asks now, and then once a frame for as long as the task may run.
Wait Until(std::function<bool()> condition);

} // namespace Engine
