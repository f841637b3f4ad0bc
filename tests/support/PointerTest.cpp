/*
 * Posts pointer events at points counted from the screen's centre, and runs a frame after each so
 * that the engine sees them one by one.
 */
#include "support/PointerTest.h"

#include "engine/platform/Platform.h"

namespace Testing
{

using namespace Engine;

Object& PointerTest::MakeCanvas(const std::string& objects)
{
    return Make("<Object><Canvas/>" + objects + "</Object>");
}

void PointerTest::Point(PointerPhase phase, Vec2 at)
{
    // On a 750x1334 screen, (0, 0) becomes (375, 667).
    Use<Input>().PostPointer(phase, at + Use<Platform>().ScreenSize / 2.0f);
    Step();
}

void PointerTest::Tap(Vec2 at)
{
    Point(PointerPhase::Down, at);
    LetGo();
}

void PointerTest::Drag(Vec2 from, Vec2 to, int frames)
{
    Point(PointerPhase::Down, from);
    // Four frames move to 1/4, 2/4, 3/4 and the end itself.
    for (int i = 1; i <= frames; ++i)
        Point(PointerPhase::Move, Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
}

void PointerTest::LetGo()
{
    Use<Input>().PostPointer(PointerPhase::Up, Use<Input>().Position());
    Step();
}

} // namespace Testing
