#pragma once

#include "engine/core/Callback.h"

#include <optional>

namespace QZFrame
{

/// Runs from its construction until it fires, is cancelled or loses its owner. Times are seconds.
class Timer
{
public:
    /// `onUpdate` gets the elapsed time at every step.
    Timer(float duration, Engine::Callback<> onComplete, Engine::Callback<float> onUpdate = {}, bool isLooped = false,
          bool usesRealTime = false, const Engine::Owner* autoDestroyOwner = nullptr);

    /// One step. An exception from a callback is logged.
    void Update();

    void Cancel();
    void Pause();
    void Resume();
    /// These accept null.
    static void Cancel(Timer* timer);
    static void Pause(Timer* timer);
    static void Resume(Timer* timer);

    float GetTimeElapsed() const;
    float GetTimeRemaining() const { return duration - GetTimeElapsed(); }
    float GetRatioComplete() const { return duration > 0 ? GetTimeElapsed() / duration : 1; }
    float GetRatioRemaining() const { return 1 - GetRatioComplete(); }

    bool isCompleted() const { return _isCompleted; }
    bool isPaused() const { return _timeElapsedBeforePause.has_value(); }
    bool isCancelled() const { return _timeElapsedBeforeCancel.has_value(); }
    bool isOwnerDestroyed() const { return _autoDestroyOwner && !_autoDestroyOwner->alive; }
    bool isDone() const { return isCompleted() || isCancelled() || isOwnerDestroyed(); }

    const float duration;
    bool isLooped;
    const bool usesRealTime;

private:
    double Now() const;
    bool IsDue() const { return Now() >= _startTime + duration; }

    Engine::Callback<> _onComplete;
    Engine::Callback<float> _onUpdate;
    std::shared_ptr<const Engine::Owner::Life> _autoDestroyOwner;
    /// Moves forward while the timer is paused.
    double _startTime;
    double _lastUpdateTime;
    std::optional<float> _timeElapsedBeforeCancel;
    std::optional<float> _timeElapsedBeforePause;
    bool _isCompleted = false;
};

} // namespace QZFrame
