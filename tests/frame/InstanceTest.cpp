/*
 * Checks the lifetime of singletons and of pooled objects. A controller is made once even when
 * several threads ask for it together, and after it shuts itself down it stays valid until the
 * frame ends, while a new request already gets a fresh one. The pool reuses objects in the order
 * they came back.
 */
#include "engine/core/Ref.h"
#include "frame/instance/BaseController.h"
#include "frame/instance/ClassPooledManager.h"
#include "support/EngineTest.h"

#include <thread>

namespace
{

using InstanceTest = Testing::EngineTest;

struct Controller : QZFrame::BaseController<Controller>
{
    Controller()
    {
        ++made;
        // Gives other threads a chance to enter while the instance is half made, so that a missing
        // lock would show as a second construction.
        std::this_thread::yield();
    }

    void Init() override { state = "started"; }
    void Shutdown() override
    {
        // The object must survive this call, as the next line still writes to it.
        ClearInstance();
        state = "stopped";
    }

    static inline std::atomic<int> made = 0;
    std::string state = "new";
};

TEST_F(InstanceTest, ThreadsShareOneInstance)
{
    Controller::made = 0;
    std::vector<std::jthread> threads(8);
    for (std::jthread& thread : threads)
        thread = std::jthread(&Controller::Instance);
    // Destroying a jthread joins it, so the count is read after all have finished.
    threads.clear();
    EXPECT_EQ(Controller::made, 1);
}

TEST_F(InstanceTest, AControllerThatShutsItselfDownLastsUntilTheFrameEnds)
{
    const Engine::Ref<Controller> old = Controller::Instance();
    old->Init();
    old->Shutdown();
    EXPECT_EQ(old->state, "stopped");
    EXPECT_EQ(Controller::Instance().state, "new");
    Step();
    EXPECT_FALSE(old);
}

TEST_F(InstanceTest, APoolHandsOutTheOldestAndTakesEachObjectOnce)
{
    struct Item : ClassPooledObject
    {
        void New(const std::any& param) override { value = std::any_cast<int>(param); }
        int value = 0;
    };
    using Pool = ClassPooledManager<Item>;

    const auto x = Pool::Spawn(1);
    const auto y = Pool::Spawn(2);
    // The second x and the empty handle must be ignored; otherwise x would be handed out again by
    // the third spawn.
    for (const auto& item : {x, y, x, {}})
        Pool::Recycle(item);
    EXPECT_EQ(Pool::Spawn(3), x);
    EXPECT_EQ(Pool::Spawn(4), y);
    EXPECT_NE(Pool::Spawn(5), x);
    EXPECT_EQ(x->value, 3);
}

} // namespace
