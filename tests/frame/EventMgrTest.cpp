/*
 * Checks the event hub, which calls listeners registered under an enum key, and its second path,
 * which carries pooled records. Listeners write into one shared trace, so the order and number of
 * calls can be read from a string such as "ABCA". The tests cover changes to the listener list
 * during an emission, listeners that throw, argument types that do not match, and the recycling of
 * records.
 */
#include "frame/FrameMsg.h"
#include "frame/event/EventUtility.h"
#include "support/frame/FrameTest.h"

#include <gmock/gmock.h>

using namespace QZFrame;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

enum class Key
{
    Zero,
    /// The same number as `FrameMsg::FrameInitComplete`.
    One
};

/// Writes its name into the trace whenever it hears something.
struct Listener : Engine::Owner
{
    Listener(std::string& trace, std::string name) : trace(trace), name(std::move(name)) {}

    // The name is written before the extra action runs, so a listener that throws or drops the hub
    // still shows in the trace.
    void Hear()
    {
        trace += name;
        if (then)
            then();
    }
    void HearText(const std::string& text) { trace += text; }
    // Throws if the record is of another type or carries no argument.
    void HearRecord(BaseEventArgs& args) { trace += dynamic_cast<CommonStringEventArgs&>(args).Args.at(0); }

    std::string& trace;
    std::string name;
    std::function<void()> then;
};

class EventMgrTest : public Testing::FrameTest
{
protected:
    void ListenAll()
    {
        for (Listener* listener : {&a, &b, &c})
            EventMgr::On(Key::One, listener, &Listener::Hear);
    }

    // Also empties the trace, so each result holds only what was heard since the last call.
    std::string Emit()
    {
        EventMgr::Emit(Key::One);
        return std::exchange(trace, "");
    }

    // Declared before the listeners, which keep a reference to it.
    std::string trace;
    Listener a{trace, "A"}, b{trace, "B"}, c{trace, "C"};
};

TEST_F(EventMgrTest, ListenersRunInOrderAndOffRemovesTheLatest)
{
    ListenAll();
    EventMgr::On(Key::One, &a, &Listener::Hear);
    // Equal in number but of another enum type, so none of these listeners hears it.
    EventMgr::Emit(FrameMsg::FrameInitComplete);
    EXPECT_EQ(Emit(), "ABCA");
    EventMgr::Off(Key::One, &a, &Listener::Hear);
    // Removing the earliest entry instead would have left "BCA".
    EXPECT_EQ(Emit(), "ABC");
    EventMgr::OffAll();
    EXPECT_EQ(Emit(), "");
}

TEST_F(EventMgrTest, ChangesDuringAnEmissionCountFromTheNext)
{
    ListenAll();
    a.then = [this] {
        EventMgr::Off(Key::One, &c, &Listener::Hear);
        EventMgr::On(Key::One, &b, &Listener::Hear);
    };
    EXPECT_EQ(Emit(), "ABC");
    // A acts again in this round: taking off the absent C does no harm, and the further B it adds
    // counts only from the next emission.
    EXPECT_EQ(Emit(), "ABB");
}

TEST_F(EventMgrTest, AHubThatAListenerDropsFinishesItsEmission)
{
    // The second round also shows that listeners can be added again after a shutdown.
    for (const auto drop : {&EventMgr::Shutdown, &EventMgr::OffAll})
    {
        ListenAll();
        a.then = drop;
        EXPECT_EQ(Emit(), "ABC");
        EXPECT_EQ(Emit(), "");
    }
}

TEST_F(EventMgrTest, AThrowingListenerEndsOnlyThatEmission)
{
    ListenAll();
    b.then = [] { throw std::runtime_error("B failed"); };
    // The exception goes to the error log and not to the caller, and C is skipped.
    EXPECT_EQ(Emit(), "AB");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("B failed")));
    b.then = nullptr;
    EXPECT_EQ(Emit(), "ABC");
}

TEST_F(EventMgrTest, TheFirstListenerFixesTheArgumentsAndAnyTextMatches)
{
    EventMgr::On(Key::One, &a, &Listener::HearText);
    EXPECT_THROW(EventMgr::On(Key::One, &b, &Listener::Hear), std::invalid_argument);
    EXPECT_THROW(EventMgr::Off(Key::One, &b, &Listener::Hear), std::invalid_argument);
    EventMgr::Emit(Key::One, "literal ");
    EventMgr::Emit(Key::One, std::string_view("view"));
    // This emission has no argument and so does not fit: nobody hears it and one error is logged,
    // where On and Off throw.
    EXPECT_EQ(Emit(), "literal view");
    EXPECT_EQ(TakeErrors().size(), 1U);
}

TEST_F(EventMgrTest, ThePooledPathIsSeparateAndRefusesADuplicate)
{
    ListenAll();
    // The same key takes a record listener here, although its plain listeners have no arguments.
    EventMgr::On(Key::One, &a, &Listener::HearRecord);
    EventMgr::On(Key::One, &a, &Listener::HearRecord);
    EXPECT_THAT(LogText(), HasSubstr("重复的事件监听：Key.One"));

    EventUtility::SendComEvent(QZEntry::Event, Key::One, {"once"});
    EventMgr::Interrupt = true;
    EventUtility::SendComEvent(QZEntry::Event, Key::One, {"interrupted"});
    EventMgr::Interrupt = false;
    EventMgr::Off(EventMgr::PooledListener(&a, &Listener::HearRecord));
    EventUtility::SendComEvent(QZEntry::Event, Key::One, {"removed"});
    // One "once" shows that the duplicate was not added, and no "A" that plain listeners stay out
    // of it. The interrupted event was dropped.
    EXPECT_EQ(trace, "once");
}

TEST_F(EventMgrTest, RecordsAreRecycledOldestFirstUpToTheCapacity)
{
    EventMgr::SetCapacity(2);
    const std::shared_ptr<BaseEventArgs> records[] = {EventMgr::Allocate<CommonIntEventArgs>(),
                                                      EventMgr::Allocate<CommonIntEventArgs>(),
                                                      EventMgr::Allocate<CommonIntEventArgs>()};
    // Emitting hands a record back. The repeated 0 must not take a second place, or it would fill
    // the pool of two and keep 1 out; 2 finds the pool full.
    for (const size_t index : {0, 0, 1, 2})
        EventMgr::Emit(records[index]);
    EXPECT_EQ(EventMgr::Allocate<CommonIntEventArgs>(), records[0]);
    EXPECT_EQ(EventMgr::Allocate<CommonIntEventArgs>(), records[1]);
    // The array still holds the old record, so a new one cannot get the same address by chance.
    EXPECT_NE(EventMgr::Allocate<CommonIntEventArgs>(), records[2]);
}

} // namespace
