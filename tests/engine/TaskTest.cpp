/*
 * Checks when coroutine tasks resume and who hears of it if they cannot. A worker owns its tasks
 * and writes to a trace as they advance; tests settle promises or step frames and then read the
 * trace. Destroying the worker or stopping its tasks ends what it has under way.
 */
#include "engine/core/Signal.h"
#include "engine/task/Wait.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Engine;
using testing::ElementsAre;

namespace
{

using TaskTest = Testing::EngineTest;

struct Worker : Owner
{
    // Holds a reference, so the trace must be declared before the worker and outlive it.
    explicit Worker(std::string& trace) : trace(trace) {}

    Task<int> Twice(Task<int> input)
    {
        const int value = co_await input;
        trace += "got ";
        co_return value * 2;
    }

    Task<> Report(Task<int> input)
    {
        try
        {
            trace += std::to_string(co_await input);
        }
        catch (const Cancelled&)
        {
            // Reached when the awaited task is cancelled while this worker is still alive.
            trace += "cancelled";
        }
    }

    Task<> Routine()
    {
        co_await EndOfFrame();
        trace += "end ";
        co_await NextFrame();
        trace += "next ";
        co_await Delay(1);
        trace += "second ";
        co_await Until([this] { return ready; });
        trace += "ready";
    }

    void Hear(int number) { trace += std::to_string(number); }

    std::string& trace;
    bool ready = false;
};

TEST_F(TaskTest, SettlingResumesTheWholeChainAtOnce)
{
    std::string trace;
    Worker worker(trace);
    const Promise<int> promise;
    worker.Report(worker.Twice(promise.GetTask()));
    promise.Resolve(21);
    // A promise settles once, so the second value is ignored.
    promise.Resolve(5);
    EXPECT_EQ(trace, "got 42");
}

TEST_F(TaskTest, ATaskWhoseOwnerDiesNeverResumesAndCancelsItsAwaiter)
{
    std::string trace;
    Worker outer(trace);
    auto inner = std::make_unique<Worker>(trace);
    const Promise<int> promise;
    outer.Report(inner->Twice(promise.GetTask()));
    inner->Routine();
    // Long enough for the routine to pass its one-second delay and wait on the condition, which
    // reads a member of the worker about to die.
    Step(70);
    trace.clear();

    inner.reset();
    promise.Resolve(1);
    Step();
    EXPECT_EQ(trace, "cancelled");
}

TEST_F(TaskTest, OnlyRealFailuresThatNobodyAwaitsAreErrors)
{
    std::string trace;
    Worker worker(trace);
    {
        const Promise<int> failing, stopped;
        // The failure passes through two tasks but is reported once, by the outer one that nobody
        // awaits.
        worker.Twice(worker.Twice(failing.GetTask()));
        worker.Twice(stopped.GetTask());
        worker.Twice(Promise<int>().GetTask()); // Never settled: freed at shutdown.
        failing.Reject(std::runtime_error("broken"));
        stopped.Reject(Cancelled("closed"));
    }
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
    EXPECT_EQ(trace, "");
}

TEST_F(TaskTest, RoutinesFollowTheFrames)
{
    std::string trace;
    Worker worker(trace);
    worker.Routine();
    // If the first routine went on, the words below would appear twice.
    worker.StopTasks();
    worker.Routine();

    Step();
    EXPECT_EQ(trace, "end ");
    // The delay begins in the second frame and lasts 60 more, so it ends one step after these.
    Step(60);
    EXPECT_EQ(trace, "end next ");
    Step();
    EXPECT_EQ(trace, "end next second ");
    worker.ready = true;
    Step();
    EXPECT_EQ(trace, "end next second ready");
}

TEST(Signal, CallsTheListenersOfItsStartThatAreStillAlive)
{
    std::string trace;
    Worker kept(trace), removed(trace);
    auto dying = std::make_unique<Worker>(trace);
    auto signal = std::make_unique<Signal<int>>();
    signal->Add(&kept, &Worker::Hear);
    signal->Add(&removed, &Worker::Hear);
    signal->Remove(&removed, &Worker::Hear);
    // Destroys a later listener and the signal itself during the call. The remaining listener must
    // still be reached, and the dead one skipped.
    signal->Add(&kept, [&](int) {
        dying.reset();
        signal.reset();
    });
    signal->Add(dying.get(), &Worker::Hear);
    signal->Add(&kept, &Worker::Hear);

    signal->Emit(7);
    EXPECT_EQ(trace, "77");
}

} // namespace
