/*
 * Checks the timer manager by what can be seen from outside: which callbacks ran, what they were
 * given and whether a key is still held. Each test starts timers by key, moves time on with Pass
 * or Step, and then looks at the counter, the keys or the logged errors. Step runs frames of a
 * sixtieth of a second, so 30 of them are half a second.
 */
#include "frame/timer/TimerMgr.h"
#include "engine/scene/Object.h"
#include "support/frame/FrameTest.h"

using namespace QZFrame;

namespace
{

class TimerMgrTest : public Testing::FrameTest
{
protected:
    /// One frame of that length.
    void Pass(double seconds) { runtime->Frame(seconds); }

    TimerMgr& timers = *QZEntry::Timer;
    int fired = 0;
    const Engine::Callback<> count = [this] { ++fired; };
};

TEST_F(TimerMgrTest, AOneShotReportsItsProgressFiresOnceAndLeaves)
{
    std::vector<float> elapsed;
    timers.StartTime("Key", 0.3f, count, [&](float seconds) { elapsed.push_back(seconds); });
    Pass(0.125);
    EXPECT_THROW(timers.StartTime("Key", 9, {}), std::invalid_argument);
    // The refused start leaves the running timer as it was: 0.3 - 0.125 = 0.175.
    EXPECT_FLOAT_EQ(timers.GetTimeRemaining("Key"), 0.175f);
    Pass(0.125);
    Pass(0.125);
    EXPECT_FALSE(timers.Contains("Key"));
    Pass(0.125);
    // The third report is held to the duration, 0.3 and not 0.375, and the fourth frame adds none.
    EXPECT_EQ(elapsed, (std::vector{0.125f, 0.25f, 0.3f}));
    EXPECT_EQ(fired, 1);
}

TEST_F(TimerMgrTest, ALoopCountsFromTheFrameInWhichItFired)
{
    timers.StartTime("Key", 0.1f, count, {}, true);
    Pass(0.15);
    // The second round counts from 0.15, not from the due time of 0.1, so 0.09 is too short and
    // the next 0.02 completes it.
    Pass(0.09);
    EXPECT_EQ(fired, 1);
    Pass(0.02);
    EXPECT_EQ(fired, 2);
}

TEST_F(TimerMgrTest, APauseDelaysTheFiringByItsLength)
{
    timers.StartTime("Key", 1, count);
    Step(30);
    timers.PauseTime("Key");
    Step(180);
    EXPECT_NEAR(timers.GetTimeRemaining("Key"), 0.5f, 1e-4f);
    timers.ResumeAllTimers();
    // Half a second is left, or 30 frames: 29 fall short, and 31 leave one to spare for rounding.
    Step(29);
    EXPECT_EQ(fired, 0);
    Step(2);
    EXPECT_EQ(fired, 1);
}

TEST_F(TimerMgrTest, OnlyRealTimeRunsInTheBackground)
{
    timers.StartTime("Game", 1, count);
    timers.StartTime("Real", 1, count, {}, false, true);
    timers.SyncServerTime(1000);
    runtime->SetPaused(true);
    Step(120);
    runtime->SetPaused(false);
    Step(6);
    EXPECT_FALSE(timers.Contains("Real"));
    EXPECT_TRUE(timers.Contains("Game"));
    // Only the six frames after the pause count, 0.1 s; the 120 paused ones would have added 2 s.
    EXPECT_NEAR(timers.GetCurTime(), 1000.1, 0.02);
}

TEST_F(TimerMgrTest, CallbacksMayCancelAndRestartAnyTimer)
{
    timers.StartTime("Victim", 0, count);
    timers.StartTime("CancelsItself", 0, count, [&](float) { timers.CancelTime("CancelsItself"); });
    timers.StartTime("Restarts", 0, [&] {
        timers.CancelTime("Victim");
        timers.CancelTime("Restarts");
        timers.StartTime("Restarts", 0, count);
    });
    Step();
    EXPECT_EQ(fired, 0);
    Step(2);
    EXPECT_EQ(fired, 1);

    timers.StartTime("Victim", 0, count);
    // Victim was started first, yet the count stays at 1, so this callback has to run before
    // Victim completes.
    timers.StartTime("CancelsAll", 0, [&] { timers.CancelAllTimers(); });
    Step(2);
    EXPECT_EQ(fired, 1);
}

TEST_F(TimerMgrTest, ACompletionThatThrowsIsLoggedOnce)
{
    timers.StartTime("Other", 0, count);
    timers.StartTime("Key", 0, [] { throw std::runtime_error("Failed"); });
    Step(3);
    EXPECT_EQ(TakeErrors().size(), 1U);
    EXPECT_EQ(fired, 1);
}

TEST_F(TimerMgrTest, ATimerEndsWithItsOwner)
{
    Engine::Object& owner = Engine::Object::Create("Owner");
    timers.StartTime("Key", 0.1f, count, {}, false, false, &owner);
    owner.Destroy();
    Step(12);
    EXPECT_FALSE(timers.Contains("Key"));
    EXPECT_EQ(fired, 0);
}

} // namespace
