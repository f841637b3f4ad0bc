/*
 * Builds objects from small XML templates and checks their life from creation to quit, their
 * placement under parents, and what stays behind after a failed load. A probe component writes its
 * hooks into one shared string, and tests take that string to compare the order of events and
 * empty it for the next part. Saved preferences are checked across a restart of the engine.
 */
#include "engine/content/Attributes.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/Template.h"
#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <fstream>

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

// Shared by all probes and outside the objects, so it can still be read after they and the runtime
// are gone.
std::string trace;

/// Writes its hooks into the trace.
struct Probe : Component
{
    void Configure(const Attributes& attributes) override { name = attributes.Text("name"); }
    void Note(const char* hook) { trace += name + "." + hook + " "; }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFixedUpdate() override { Note("fixed"); }
    void OnUpdate() override
    {
        Note("update");
        // Runs after the note, so the update shows in the trace even if the callback throws. It is
        // called while unset in most tests and must then do nothing.
        inUpdate();
    }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnQuit() override { Note("quit"); }

    std::string name;
    Callback<> inUpdate;
};

class SceneTest : public Testing::EngineTest
{
protected:
    SceneTest()
    {
        Use<ComponentRegistry>().Add<Probe>("Probe");
        trace.clear();
    }

    // Empties the trace as it returns it, so the next check sees later hooks only.
    static std::string TakeTrace() { return std::exchange(trace, ""); }
};

// Allows for the rounding that turning and scaling bring.
void ExpectNear(Vec2 actual, Vec2 expected)
{
    EXPECT_LT(Distance(actual, expected), 1e-3) << actual.x << ", " << actual.y;
}

TEST_F(SceneTest, HooksRunInOrderFromCreationToQuit)
{
    Object& root = Make(R"(<Object name="R"><Probe name="a"/>
                             <Object name="C" active="false"><Probe name="b"/></Object></Object>)");
    EXPECT_EQ(root.Name(), "R(Clone)");
    // An inactive object is created along with the rest, but is not enabled until it is switched
    // on.
    EXPECT_EQ(TakeTrace(), "a.create a.enable b.create ");

    root.At("C").SetActive(true);
    Step();
    EXPECT_EQ(TakeTrace(), "b.enable a.start b.start a.fixed b.fixed a.update b.update a.late b.late ");

    const double before = Time::Now();
    runtime->SetPaused(true);
    // A second pause in a row must not send the hook again.
    runtime->SetPaused(true);
    Step(30);
    runtime->SetPaused(false);
    EXPECT_EQ(Time::Now(), before);
    EXPECT_EQ(TakeTrace(), "a.pause b.pause a.resume b.resume ");

    runtime.reset();
    // The hooks run in rounds: both probes hear quit before either is disabled, and both are
    // disabled before either is destroyed.
    EXPECT_EQ(TakeTrace(), "a.quit b.quit a.disable b.disable a.destroy b.destroy ");
}

TEST_F(SceneTest, AnObjectThatDestroysItselfLivesToTheEndOfTheFrame)
{
    const Ref<Probe> probe = Make(R"(<Object><Probe name="a"/></Object>)").Require<Probe>();
    // Asks for destruction three times and then throws. The frame must still reach its late
    // update, destroy the probe once and report the error.
    probe->inUpdate = [probe] {
        probe->GetObject().Destroy();
        probe->Destroy();
        probe->GetObject().Destroy();
        throw std::runtime_error("thrown in update");
    };
    TakeTrace();
    Step(2);
    EXPECT_EQ(TakeTrace(), "a.start a.fixed a.update a.late a.disable a.destroy ");
    EXPECT_THAT(TakeErrors(), ElementsAre("thrown in update"));
    // The reference turns false once its probe is gone, and using it throws instead of reaching
    // freed memory.
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->Note("late use"), std::logic_error);
}

TEST_F(SceneTest, TheOldSceneIsGoneBeforeTheNewOneIsCreated)
{
    Make(R"(<Object><Probe name="old"/></Object>)");
    const Ref<Object> survivor = Object::Create("Survivor");
    survivor->SurviveSceneLoads();

    // A load that fails leaves the current scene in place, as the old probe's updates below show.
    Use<Scenes>().Load("nowhere");
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("nowhere")));
    TakeTrace();

    const auto scene = Template::Parse(R"(<Scene><Object name="N"><Probe name="new"/></Object></Scene>)", "s.xml");
    Use<Scenes>().Load("next", scene, SceneMode::Single);
    Step();
    // The load waits for the frame's updates to finish. The new probe starts within the same step
    // but gets its first update in a later one.
    EXPECT_EQ(TakeTrace(), "old.fixed old.update old.late old.disable old.destroy new.create new.enable new.start ");
    EXPECT_TRUE(survivor);
    EXPECT_TRUE(Use<World>().Find("N"));
}

TEST_F(SceneTest, WorldPlacementWorksThroughTurnedAndScaledParents)
{
    Object& parent = Make(R"(<Object pos="10 0" rotation="90" scale="2"><Object name="C" pos="1 0"/></Object>)");
    Object& child = parent.At("C");
    // The offset (1, 0) doubles to (2, 0), turns to (0, 2) and is added to (10, 0).
    ExpectNear(child.WorldPosition(), {10, 2});

    child.SetWorldPosition({6, 0});
    // The way back: (-4, 0) from the parent turns to (0, 4) and halves to (0, 2).
    ExpectNear(child.LocalPosition(), {0, 2});

    // Without a parent, local values are world values, so the inherited scale and rotation move
    // into the child.
    child.SetParent(nullptr, Keep::World);
    ExpectNear(child.LocalPosition(), {6, 0});
    ExpectNear(child.LocalScale(), {2, 2});
    EXPECT_EQ(child.LocalRotation(), 90);
    EXPECT_THROW(parent.SetParent(&parent), std::logic_error);
}

TEST_F(SceneTest, RectanglesFollowTheirAnchors)
{
    Object& parent = Make(R"(<Object size="200 100" pivot="0 0">
                               <Object name="Fill" anchor="fill" inset="10 20 30 40"/>
                               <Object name="Corner" anchor="top-right" pivot="1 1" pos="-5 -5" size="20"/></Object>)");
    parent.SetSize({400, 300});
    // The inset reads left, top, right, bottom: 400 - 30 gives 370 and 300 - 20 gives 280.
    EXPECT_EQ(parent.At("Fill").WorldRect(), (Rect{{10, 40}, {370, 280}}));
    // The pivot, the upper right corner here, lies 5 inside the parent's corner at (400, 300), and
    // the size of 20 reaches back from it. The clone must follow the parent's new size too.
    EXPECT_EQ(parent.At("Corner").Clone(&parent).WorldRect(), (Rect{{375, 275}, {395, 295}}));
}

TEST_F(SceneTest, AMalformedTemplateNamesItsFileAndLineAndLeavesNothing)
{
    // The fault is on the second line, after a valid probe on the first. That probe must not have
    // run any hook by the time the template is refused.
    for (const char* secondLine : {"<Object></Objec>", "<Nonsense/>", R"(<Object pos="1 x"/>)", R"(<Probe nmae="a"/>)",
                                   R"(<Object anchor="middle"/>)", R"(<Object use="P_Nowhere"/>)"})
    {
        EXPECT_THAT([&] { Make(std::string("<Object><Probe/>\n") + secondLine + "\n</Object>"); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("test.xml:2:")))
            << secondLine;
    }
    EXPECT_TRUE(Use<World>().Roots().empty());
    EXPECT_EQ(trace, "");
    TakeErrors();
}

TEST_F(SceneTest, PreferencesOutliveARunAndSurviveDamage)
{
    Preferences::SetInt("n", 4);
    Preferences::SetString("s", "ไทย");
    Restart(DefaultOptions());
    EXPECT_EQ(Preferences::GetInt("n", 1), 4);
    EXPECT_EQ(Preferences::GetString("s"), "ไทย");
    // A value of another type counts as missing and gives the fallback.
    EXPECT_EQ(Preferences::GetInt("s", 1), 1);

    // The temporary stream closes at the end of the statement, so the damage is on disk before the
    // next read.
    std::ofstream(dataFolder.Path() / "preferences.json") << "[broken";
    EXPECT_EQ(Preferences::GetInt("n", 1), 1);
}

} // namespace
