#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "support/Folders.h"

#include <gtest/gtest.h>

namespace Engine
{
class Object;
}

namespace Testing
{

/// A running engine on the built content, with a stepped clock. An error in the log fails the test unless the test
/// takes it with `TakeErrors`.
class EngineTest : public testing::Test
{
protected:
    EngineTest();
    ~EngineTest() override;

    /// The options of the run that the constructor starts.
    Engine::RuntimeOptions DefaultOptions() const;
    /// Shuts the current run down and starts another.
    void Restart(const Engine::RuntimeOptions& options);

    /// Frames of 1/60 s.
    void Step(int frames = 1);
    /// Instantiates a template that is written in the test.
    static Engine::Object& Make(std::string_view xml, Engine::Object* parent = nullptr);

    std::vector<std::string> TakeErrors();
    /// Every line so far, of any level.
    std::string LogText();

    TempFolder dataFolder;
    std::optional<Engine::Runtime> runtime;

private:
    std::mutex _logMutex;
    std::string _logText;
    std::vector<std::string> _errors;
};

} // namespace Testing
