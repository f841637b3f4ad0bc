/*
 * Keeps timers in a list under unique keys and steps them in each late update, after moving the
 * server's clock on by the game time since it last moved. A pass walks a copy of the keys and
 * looks each one up again, since a callback may add, replace or remove timers while it runs. A
 * timer that is done leaves the list after its step, or yields its place to a new one added under
 * the same key.
 */
#include "frame/timer/TimerMgr.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace QZFrame
{

void TimerMgr::StartTime(std::string key, float duration, Engine::Callback<> onComplete,
                         Engine::Callback<float> onUpdate, bool isLooped, bool useRealTime,
                         const Engine::Owner* autoDestroyOwner)
{
    AddTime(std::move(key), std::make_shared<Timer>(duration, std::move(onComplete), std::move(onUpdate), isLooped,
                                                    useRealTime, autoDestroyOwner));
}

void TimerMgr::AddTime(std::string key, std::shared_ptr<Timer> timer)
{
    const auto found = std::ranges::find(_dictTime, key, &NamedTimer::key);
    if (found == _dictTime.end())
        _dictTime.push_back({std::move(key), std::move(timer)});
    else if (found->timer->isDone())
        found->timer = std::move(timer);
    else
        throw std::invalid_argument("Duplicate key: the timer \"" + key + "\" is still running");
}

void TimerMgr::CancelTime(std::string_view key)
{
    const auto found = std::ranges::find(_dictTime, key, &NamedTimer::key);
    if (found == _dictTime.end())
        return;
    // Erasing alone would not stop a timer that someone else still holds; cancelling marks it done
    // for them as well.
    found->timer->Cancel();
    _dictTime.erase(found);
}

float TimerMgr::GetTimeRemaining(std::string_view key) const
{
    const auto timer = Find(key);
    return timer ? timer->GetTimeRemaining() : 0;
}

void TimerMgr::CancelAllTimers()
{
    // The list is emptied before the first timer is cancelled, and the loop works on what was
    // taken out.
    for (const NamedTimer& each : std::exchange(_dictTime, {}))
        each.timer->Cancel();
}

void TimerMgr::PauseAllTimers()
{
    for (const NamedTimer& each : _dictTime)
        each.timer->Pause();
}

void TimerMgr::ResumeAllTimers()
{
    for (const NamedTimer& each : _dictTime)
        each.timer->Resume();
}

double TimerMgr::GetDeltaTime() const
{
    return Engine::Time::Now() - _updateTime;
}

void TimerMgr::SyncServerTime(double serverTime)
{
    _curTime = serverTime;
    _updateTime = Engine::Time::Now();
}

void TimerMgr::OnCreate()
{
    FrameManager::OnCreate();
    // Also sets `_updateTime` to now; left at 0, it would make the first delta span all the game
    // time before this manager existed.
    SyncServerTime(0);
}

void TimerMgr::OnLateUpdate()
{
    // With the clock at 100, last moved at game time 5, a step at 5.5 sets it to 100.5 and starts
    // the next delta there.
    SyncServerTime(_curTime + GetDeltaTime());
    UpdateAllTimers();
}

void TimerMgr::OnPause(bool paused)
{
    // Pausing keeps the clock's value and only restarts the delta; resuming adds the game time
    // that has passed since.
    SyncServerTime(paused ? _curTime : _curTime + GetDeltaTime());
}

std::shared_ptr<Timer> TimerMgr::Find(std::string_view key) const
{
    const auto found = std::ranges::find(_dictTime, key, &NamedTimer::key);
    return found == _dictTime.end() ? nullptr : found->timer;
}

void TimerMgr::UpdateAllTimers()
{
    // A timer that a callback adds under a new key is not in this copy, so its first step comes in
    // the next pass.
    m_deleteKeys.resize(_dictTime.size());
    for (size_t i = 0; i < _dictTime.size(); ++i)
        m_deleteKeys[i] = _dictTime[i].key;

    for (auto key = m_deleteKeys.rbegin(); key != m_deleteKeys.rend(); ++key)
    {
        // The shared pointer keeps a timer alive that cancels itself.
        if (const auto timer = Find(*key))
            timer->Update();
        // Looked up afresh, because the callback may have put another timer under this key, which
        // must stay unless it too is done.
        if (const auto timer = Find(*key); timer && timer->isDone())
            CancelTime(*key);
    }
}

} // namespace QZFrame
