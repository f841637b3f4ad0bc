#pragma once

#include "fuzz/Harness.h"
#include "support/frame/FrameTest.h"

namespace Fuzzing
{

/// A running frame with built-in art, as the tests have it, that lasts for the whole fuzzing run.
class FuzzFrame : public Testing::FrameTest
{
public:
    explicit FuzzFrame(const FrameOptions& options = {.game = "ludo"}) : FrameTest(options) { Quiet(); }

    using EngineTest::Make;
    using EngineTest::Step;
    using EngineTest::TakeErrors;
    using FrameTest::Canvas;

private:
    void TestBody() override {}
};

} // namespace Fuzzing
