/*
 * Keeps one process-wide record of log lines behind a mutex and passes each line on, to the sink
 * if one is set and otherwise to standard error. A line is stored and counted before it is passed
 * on, so a sink that asks for the recent lines already finds the one it is being given.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <deque>
#include <mutex>
#include <set>

namespace Engine::Log
{
namespace
{

constexpr size_t RecentLines = 300;

struct State
{
    std::recursive_mutex mutex; // A sink may call back into the module, which may log.
    Sink sink;
    std::deque<Line> recent;
    std::set<std::string> writtenOnce;
    size_t count = 0;
};

State& TheState()
{
    static auto* state = new State; // Never freed, so that destructors of statics can still log.
    return *state;
}

void WriteToStandardError(Level level, std::string_view text)
{
    const char* prefix = level == Level::Error ? "[error] " : level == Level::Warning ? "[warning] " : "";
    // A view need not end in a null character, so its length goes along as the precision.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
}

} // namespace

void Write(Level level, std::string_view text)
{
    State& state = TheState();
    const std::lock_guard lock(state.mutex);
    if (state.recent.size() == RecentLines)
        state.recent.pop_front();
    state.recent.push_back({level, std::string(text)});
    ++state.count;
    // The lock is still held here, which is what hands lines over one at a time; other threads
    // that log wait for the sink to return.
    if (state.sink)
        state.sink(level, text);
    else
        WriteToStandardError(level, text);
}

void ErrorOnce(const std::string& text)
{
    // Held across the insert and the write, which locks the same mutex again; this too relies on
    // it being recursive.
    const std::lock_guard lock(TheState().mutex);
    if (TheState().writtenOnce.insert(text).second)
        Error(text);
}

void SetSink(Sink sink)
{
    const std::lock_guard lock(TheState().mutex);
    TheState().sink = std::move(sink);
}

std::vector<Line> Recent()
{
    const std::lock_guard lock(TheState().mutex);
    return {TheState().recent.begin(), TheState().recent.end()};
}

size_t Count()
{
    const std::lock_guard lock(TheState().mutex);
    return TheState().count;
}

void Clear()
{
    const std::lock_guard lock(TheState().mutex);
    TheState().recent.clear();
    TheState().writtenOnce.clear();
    TheState().count = 0;
}

std::string Describe(const std::exception_ptr& failure)
{
    try
    {
        std::rethrow_exception(failure);
    }
    catch (const std::exception& exception)
    {
        return exception.what();
    }
    catch (...)
    {
        return "An exception of an unknown type";
    }
}

} // namespace Engine::Log
