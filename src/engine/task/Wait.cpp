/*
 * Builds the points in the frame loop that a coroutine can await, each made of a phase and a
 * condition.
 */
#include "engine/task/Wait.h"

#include "engine/core/Time.h"

namespace Engine
{

Wait::Wait(Tasks::Phase phase, std::function<bool()> condition, bool mayBeOverAtOnce)
    : _phase(phase), _condition(std::move(condition)), _mayBeOverAtOnce(mayBeOverAtOnce)
{
}

void Wait::await_resume() const
{
    if (_failure)
        std::rethrow_exception(_failure);
}

bool Wait::IsOver()
{
    try
    {
        return _armed && _condition();
    }
    catch (...)
    {
        // A condition that throws ends the wait, and await_resume throws the failure again inside
        // the waiting coroutine.
        _failure = std::current_exception();
        return true;
    }
}

Wait NextFrame()
{
    // The frame is noted at the call: made in frame 7, the wait is over from frame 8 on.
    return {Tasks::Phase::Routines, [frame = Time::FrameCount()] { return Time::FrameCount() > frame; }};
}

Wait EndOfFrame()
{
    return {Tasks::Phase::EndOfFrame, [] { return true; }};
}

Wait Delay(float seconds)
{
    constexpr double RoundingSlack = 1e-5; // So that sixty frames of 1/60 s make a second.
    return {Tasks::Phase::Routines, [end = Time::Now() + seconds - RoundingSlack] { return Time::Now() >= end; }};
}

Wait Until(std::function<bool()> condition)
{
    return {Tasks::Phase::Routines, std::move(condition), true};
}

} // namespace Engine
