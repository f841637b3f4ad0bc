/*
 * Runs an engine for a test and turns logged errors into test failures. The sink is set before the
 * first runtime starts and removed after the last one is gone, so errors of start-up and shutdown
 * count as well. `_logMutex` guards the collected text while the engine runs.
 */
#include "support/EngineTest.h"

#include "engine/Components.h"
#include "engine/content/Template.h"

#include <utility>

namespace Testing
{

EngineTest::EngineTest()
{
    Engine::Log::SetSink([this](Engine::Log::Level level, std::string_view text) {
        const std::lock_guard lock(_logMutex);
        _logText.append(text).append("\n");
        if (level == Engine::Log::Level::Error)
            _errors.emplace_back(text);
    });
    Restart(DefaultOptions());
}

EngineTest::~EngineTest()
{
    runtime.reset();
    Engine::Log::SetSink(nullptr);
    // Errors that a test took with `TakeErrors` have left the list, so they do not fail it.
    for (const std::string& error : _errors)
        ADD_FAILURE() << "Logged error: " << error;
}

Engine::RuntimeOptions EngineTest::DefaultOptions() const
{
    return {.contentFolder = BuildFolder() / "content", .dataFolder = dataFolder.Path(), .seed = 1};
}

void EngineTest::Restart(const Engine::RuntimeOptions& options)
{
    // `emplace` destroys the present runtime before it builds the next, so the two never overlap.
    runtime.emplace(options);
    Engine::RegisterComponents();
}

void EngineTest::Step(int frames)
{
    for (int i = 0; i < frames; ++i)
        runtime->Frame(1.0 / 60);
}

Engine::Object& EngineTest::Make(std::string_view xml, Engine::Object* parent)
{
    return Engine::Template::Parse(xml, "test.xml")->Instantiate(parent);
}

std::vector<std::string> EngineTest::TakeErrors()
{
    const std::lock_guard lock(_logMutex);
    return std::exchange(_errors, {});
}

std::string EngineTest::LogText()
{
    const std::lock_guard lock(_logMutex);
    return _logText;
}

} // namespace Testing
