/*
 * Measures time from a movable start instead of adding up steps: the elapsed time is the clock
 * less `_startTime`. Pausing and cancelling each freeze that value in an optional, whose presence
 * is also the state. `Update` has to be called regularly, for it reports the elapsed time, fires
 * the completion and keeps the start right during a pause.
 */
#include "frame/timer/Timer.h"

#include "engine/core/Time.h"
#include "frame/log/QZLog.h"

#include <utility>

namespace QZFrame
{

Timer::Timer(float duration, Engine::Callback<> onComplete, Engine::Callback<float> onUpdate, bool isLooped,
             bool usesRealTime, const Engine::Owner* autoDestroyOwner)
    : duration(duration), isLooped(isLooped), usesRealTime(usesRealTime), _onComplete(std::move(onComplete)),
      _onUpdate(std::move(onUpdate)), _autoDestroyOwner(autoDestroyOwner ? autoDestroyOwner->GetLife() : nullptr),
      _startTime(Now()), _lastUpdateTime(_startTime)
{
}

void Timer::Update()
{
    if (isDone())
        return;

    const double passed = Now() - std::exchange(_lastUpdateTime, Now());
    if (isPaused())
    {
        // A step that covers 2 paused seconds moves a start of 10 to 12, so those seconds do not
        // count after `Resume`.
        _startTime += passed;
        return;
    }

    // The update callback may cancel the timer or destroy its owner, hence the second look at
    // `isDone`. If it throws, the completion waits for a later step.
    if (!QZLog::Guard([this] { _onUpdate(GetTimeElapsed()); }) || isDone() || !IsDue())
        return;

    // A completion that throws still counts as fired.
    QZLog::Guard(_onComplete);
    // The next round counts from now, not from the moment the timer was due: a 1-second loop that
    // fires at 1.1 is next due at 2.1.
    if (isLooped)
        _startTime = Now();
    else
        _isCompleted = true;
}

void Timer::Cancel()
{
    if (isDone())
        return;
    // Read before the pause is cleared, so that a paused timer keeps its frozen time when
    // cancelled.
    _timeElapsedBeforeCancel = GetTimeElapsed();
    _timeElapsedBeforePause.reset();
}

void Timer::Pause()
{
    if (!isPaused() && !isDone())
        _timeElapsedBeforePause = GetTimeElapsed();
}

void Timer::Resume()
{
    if (!isDone())
        _timeElapsedBeforePause.reset();
}

void Timer::Cancel(Timer* timer)
{
    if (timer)
        timer->Cancel();
}

void Timer::Pause(Timer* timer)
{
    if (timer)
        timer->Pause();
}

void Timer::Resume(Timer* timer)
{
    if (timer)
        timer->Resume();
}

float Timer::GetTimeElapsed() const
{
    if (_isCompleted || IsDue())
        return duration;
    return _timeElapsedBeforeCancel.value_or(_timeElapsedBeforePause.value_or(static_cast<float>(Now() - _startTime)));
}

double Timer::Now() const
{
    return usesRealTime ? Engine::Time::Real() : Engine::Time::Now();
}

} // namespace QZFrame
