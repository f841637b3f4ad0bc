/*
 * Drives UI components through real frames and reads back what the scene then shows. The update
 * screen is built from its template after the update has started, so the labels are checked both
 * mid-way and at the end. The view tests build small scenes from markup, advance the frames and
 * compare scale or position with values worked out from the sizes in that markup. The number
 * parsing tests need no scene and call the functions directly.
 */
#include "assets/UpdateFixture.h"
#include "assets/view/StringExtension.h"
#include "engine/content/Content.h"
#include "engine/content/Template.h"
#include "engine/scene/Object.h"
#include "engine/ui/Slider.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace Testing
{
namespace
{

namespace StringExtension = QZFrame::AssetBundlesTool::StringExtension;

using UpdateScreen = UpdateFixture;

TEST_F(UpdateScreen, MirrorsTheUpdateOfItsScene)
{
    StartUpdate();
    Engine::Use<Engine::Content>().Find<Engine::Template>("P_UpdateScreen")->Instantiate(&Canvas());
    Step();
    // One step in, the resource label still has a full-width colon. The finished update writes an
    // ASCII one, so the two expected strings differ although both show 1.
    EXPECT_EQ(TextAt("P_UpdateScreen(Clone)/Version"), "APP: 4.0\nRES：1");

    ASSERT_EQ(RunToEnd(), "ready");
    EXPECT_EQ(TextAt("P_UpdateScreen(Clone)/Version"), "APP: 4.0\nRES: 1");
    EXPECT_EQ(TextAt("P_UpdateScreen(Clone)/ProgressText"), "正在初始化");
    EXPECT_EQ(FindActive("P_UpdateScreen(Clone)/ProgressBar")->Get<Engine::Slider>()->Value(), 1);
    EXPECT_FALSE(FindActive("P_UpdateScreen(Clone)/ButtonStart"));
}

using Views = FrameTest;

TEST_F(Views, ABackgroundCoversACanvasWiderThanItsReference)
{
    // Halving only the reference width makes the canvas twice as wide as its reference at equal
    // height. The backdrop must then scale by 2 on both axes to cover it.
    const Engine::Vec2 size = Canvas().Size();
    Engine::Object& canvas = Make(fmt::format(R"(<Object><Canvas reference="{} {}"/>
        <Object name="Backdrop"><BackgroundAdapter/></Object></Object>)",
                                              size.x / 2, size.y));
    Step();
    ASSERT_EQ(canvas.Size(), size);
    EXPECT_EQ(canvas.At("Backdrop").LocalScale(), Engine::Vec2(2));
}

TEST_F(Views, ScrollingContentRisesUntilItsLowerEdgeMeetsTheViewport)
{
    // Only content taller than the 200 high viewport has anywhere to go. At height 230 it may rise
    // 230 - 200 = 30 and then stops, although 60 steps at speed 60 would carry it further. At
    // height 100 it stays put.
    const auto make = [](int height) -> Engine::Object& {
        return Make(
            fmt::format(R"(<Object size="300 200"><ScrollArea movement="unrestricted"/><ScrollContent speed="60"/>
            <Object name="Viewport" anchor="fill"><Object name="Content" size="300 {}"/></Object></Object>)",
                        height),
            &Canvas());
    };
    Engine::Object& shorter = make(100).At("Viewport/Content");
    Engine::Object& longer = make(230).At("Viewport/Content");
    const float start = longer.AnchoredPosition().y;
    Step(60);
    EXPECT_EQ(shorter.AnchoredPosition().y, start);
    EXPECT_NEAR(longer.AnchoredPosition().y, start + 30, 1);
}

TEST(StringExtension, GivesTheNumberOrZero)
{
    // Text after the digits spoils the whole value, while blanks around the number and a plus sign
    // are accepted.
    EXPECT_EQ(StringExtension::IntValue("12a"), 0);
    EXPECT_EQ(StringExtension::IntValue(" +7 "), 7);
    // One above the largest 32-bit int gives zero instead of wrapping or being capped.
    EXPECT_EQ(StringExtension::IntValue("2147483648"), 0);
    EXPECT_EQ(StringExtension::Int64Value("-5"), -5);
    EXPECT_EQ(StringExtension::UIntValue("-1"), 0u);
    EXPECT_EQ(StringExtension::UIntValue("4294967295"), 4294967295u);
}

} // namespace
} // namespace Testing
