#pragma once

#include "engine/ui/Input.h"
#include "support/EngineTest.h"

namespace Testing
{

/// A canvas on a 750x1334 screen, and a finger. Points are design pixels from the centre of the screen.
class PointerTest : public EngineTest
{
protected:
    /// Puts the objects on a new canvas.
    static Engine::Object& MakeCanvas(const std::string& objects);

    /// Each takes one frame.
    void Point(Engine::PointerPhase phase, Engine::Vec2 at);
    void Tap(Engine::Vec2 at);
    /// Presses and moves evenly, without letting go.
    void Drag(Engine::Vec2 from, Engine::Vec2 to, int frames);
    void LetGo();
};

} // namespace Testing
