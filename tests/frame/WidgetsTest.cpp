/*
 * Drives two interface components on the canvas through whole frames and records what they show or
 * report as a string. The flip book is sampled by the last character of its sprite's name, the
 * event relay by the callbacks it makes.
 */
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "frame/widgets/UIEventListener.h"
#include "frame/widgets/UISpriteFrameAnimation.h"
#include "support/frame/FrameTest.h"

using namespace QZFrame;

namespace
{

using WidgetsTest = Testing::FrameTest;

TEST_F(WidgetsTest, AFlipBookStopsAtItsEndUnlessItLoops)
{
    Engine::Object& object = Make(R"(<Object><Image sprite="Gif_Cry_0"/>
        <UISpriteFrameAnimation frames="Gif_Cry_0 Gif_Cry_1 Gif_Cry_2" interval="0.09" autoPlay="true"/></Object>)",
                                  &Canvas());
    auto& book = object.Require<UISpriteFrameAnimation>();
    const auto watch = [&] {
        std::string frames;
        for (int i = 0; i < 4; ++i)
        {
            // Six frames are 0.1 s, a little over the interval of 0.09, so each look finds the
            // book one picture further.
            Step(6);
            frames += object.Require<Engine::Image>().GetSprite()->Name.back();
        }
        return frames;
    };

    EXPECT_EQ(watch(), "1222");
    EXPECT_FALSE(book.IsPlaying);
    book.SetLoop(true);
    book.PlayReverse();
    // From picture 2 it runs backwards to 1 and 0, then wraps to 2 and 1.
    EXPECT_EQ(watch(), "1021");
    book.Rewind();
    // Rewind also turns the direction forward again, from picture 0.
    EXPECT_EQ(watch(), "1201");
}

TEST_F(WidgetsTest, TheRelayLocksOnlyPressesAndClicksAndMayDipFirst)
{
    Engine::Object& object =
        Make(R"(<Object size="100"><Image/><UIEventListener isLockClick="true"/></Object>)", &Canvas());
    UIEventListener& listener = UIEventListener::Get(object);
    std::string trace;
    listener.onDown = [&](Engine::Object&) { trace += "down "; };
    listener.onUp = [&](Engine::Object&) { trace += "up "; };
    listener.onClick = [&](Engine::Object&) { trace += "click "; };

    Tap(object);
    // The lock holds back the press and the click, but the release still comes through.
    EXPECT_EQ(std::exchange(trace, ""), "up ");
    listener.SetClickLock(false);
    Tap(object);
    EXPECT_EQ(std::exchange(trace, ""), "down up click ");

    listener.SetdoAni(true);
    Tap(object);
    Step();
    EXPECT_LT(object.LocalScale().x, 1);
    // With the animation on, the click waits until the dip is over, while press and release are
    // reported at once.
    EXPECT_EQ(trace, "down up ");
    Step(5);
    EXPECT_EQ(trace, "down up click ");
}

} // namespace
