/*
 * Covers the small helpers of the frame library: placing objects, digests, version codes and the
 * state machine. The placement tests need a running frame and its canvas; the others are plain
 * calls. The state machine is observed through one string to which its states append, so the order
 * of exits, entries and updates shows.
 */
#include "engine/scene/Object.h"
#include "frame/util/BuildFunction.h"
#include "frame/util/ComUtility.h"
#include "frame/util/FSM.h"
#include "frame/util/Md5Utility.h"
#include "frame/util/TransformUtility.h"
#include "support/frame/FrameTest.h"

using namespace QZFrame;
using Engine::Vec2;

namespace
{

using PlacementTest = Testing::FrameTest;

TEST_F(PlacementTest, AChildKeepsItsPlaceUntilItIsReset)
{
    Engine::Object& parent = Make(R"(<Object pos="10 0" scale="2"/>)");
    Engine::Object& child = Make(R"(<Object pos="30 8" rotation="45"/>)");
    // The parent's offset is taken off first, then its scale: (30 - 10) / 2 = 10 and (8 - 0) / 2 =
    // 4.
    EXPECT_EQ(DefaultNamespace::PositionUtility::GetLocalPosition(&parent, &child), Engine::Vec3(10, 4, 0));
    ComUtility::AddChild(&parent, &child);
    EXPECT_EQ(child.LocalPosition(), Vec2(10, 4));
    ComUtility::Reset(&child);
    // Reset goes to the origin of the world, not to the parent's place at (10, 0).
    EXPECT_EQ(child.WorldPosition(), Vec2(0));

    Engine::Object& panel = Make(R"(<Object name="P" anchor="top-left" pos="9 9" size="5" scale="3"/>)", &Canvas());
    ComUtility::Reset(&panel);
    EXPECT_EQ(panel.WorldRect().min, Canvas().WorldRect().min);
    EXPECT_EQ(panel.Size(), Canvas().Size());
    EXPECT_EQ(TransformUtility::GetRoute(panel), "Canvas.P(Clone)");
}

TEST(Md5Test, DigestsUtf8InLowerCaseWithLeadingZeros)
{
    EXPECT_EQ(Md5Utility::StringToMd5(""), "d41d8cd98f00b204e9800998ecf8427e");
    // The first byte is 0x0c, so a digest printed without padding would lose its zero.
    EXPECT_EQ(Md5Utility::StringToMd5("a"), "0cc175b9c0f1b6a831c399e269772661");
}

TEST(BuildFunctionTest, ReadsVersionsAndTheProjectName)
{
    EXPECT_EQ(BuildFunction::ParseAbVersionCode("1.2.3.4"), 1020304);
    // Each part takes two decimal digits, and one that is not a number counts as 0: 1 * 10000 + 0
    // * 100 + 3.
    EXPECT_EQ(BuildFunction::ParseAbVersionCode("1.x.3"), 10003);
    EXPECT_EQ(BuildFunction::ParseAbVersionString(10203), "0.1.2.3");
    EXPECT_EQ(BuildFunction::projectName(std::vector<std::string>{"-v", "project-ludo-2"}), "ludo");
    EXPECT_EQ(BuildFunction::projectName({}), "test");
}

TEST(FSMTest, SwitchesOnlyToAnotherKnownState)
{
    struct State : FSMState
    {
        State(std::string name, std::string& trace) : name(std::move(name)), trace(trace) {}
        // The data must be a string literal or another const char*; a std::string would make the
        // cast throw.
        void OnEnter(const std::any& data) override { trace += "+" + name + std::any_cast<const char*>(data); }
        void OnExit() override { trace += "-" + name; }
        void Update(const std::any& /*data*/) override { trace += "~" + name; }
        std::string GetName() const override { return name; }

        std::string name;
        std::string& trace;
    };
    struct Machine : FSM
    {
        void AddStates() override
        {
            // A becomes current by assignment, without OnEnter, so the trace has no "+A".
            AddState(m_StateCur = std::make_shared<State>("A", trace));
            AddState(std::make_shared<State>("B", trace));
        }
        std::string trace;
    } machine;

    // No state is known before Init, so this switch leaves no trace.
    machine.SwitchTo("B", "0");
    machine.Init();
    for (const char* next : {"A", "C", "B"})
        machine.SwitchTo(next, "1");
    machine.Update();
    EXPECT_EQ(machine.trace, "-A+B1~B");
}

} // namespace
