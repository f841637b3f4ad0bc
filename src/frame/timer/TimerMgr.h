#pragma once

#include "frame/BaseFrameComponent.h"
#include "frame/timer/Timer.h"

#include <string>
#include <string_view>
#include <vector>

namespace QZFrame
{

/// Named timers, stepped late in each frame, the newest first. A callback may start and cancel any of them.
class TimerMgr : public FrameManager<TimerMgr>
{
public:
    /// `StartTime("Turn", 30, {this, &Hud::OnTimeUp})`. Throws like `AddTime`.
    void StartTime(std::string key, float duration, Engine::Callback<> onComplete,
                   Engine::Callback<float> onUpdate = {}, bool isLooped = false, bool useRealTime = false,
                   const Engine::Owner* autoDestroyOwner = nullptr);
    /// Throws `std::invalid_argument` when the key's timer is not done.
    void AddTime(std::string key, std::shared_ptr<Timer> timer);

    void CancelTime(std::string_view key);
    void PauseTime(std::string_view key) { Timer::Pause(Find(key).get()); }
    void ResumeTime(std::string_view key) { Timer::Resume(Find(key).get()); }
    /// Seconds; 0 for an unknown key.
    float GetTimeRemaining(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    void CancelAllTimers();
    void PauseAllTimers();
    void ResumeAllTimers();

    /// The server's clock, in seconds, carried forward by game time.
    double GetCurTime() const { return _curTime; }
    /// Game time since the server's clock last moved.
    double GetDeltaTime() const;
    void SyncServerTime(double serverTime);

protected:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnPause(bool paused) override;

private:
    struct NamedTimer
    {
        std::string key;
        std::shared_ptr<Timer> timer;
    };

    std::shared_ptr<Timer> Find(std::string_view key) const;
    void UpdateAllTimers();

    /// In order of addition; there are only ever a few.
    std::vector<NamedTimer> _dictTime;
    /// The keys of the running pass.
    std::vector<std::string> m_deleteKeys;
    double _updateTime = 0;
    double _curTime = 0;
};

} // namespace QZFrame
