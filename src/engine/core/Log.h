#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// The engine's log. Any thread may write to it.
namespace Engine::Log
{

enum class Level
{
    Info,
    Warning,
    Error
};

struct Line
{
    Level level;
    std::string text;
};

void Write(Level level, std::string_view text);
inline void Info(std::string_view text)
{
    Write(Level::Info, text);
}
inline void Warning(std::string_view text)
{
    Write(Level::Warning, text);
}
inline void Error(std::string_view text)
{
    Write(Level::Error, text);
}
/// Writes an error unless the same text was already written this way in this run.
void ErrorOnce(const std::string& text);

/// Receives each line, one at a time, on the writer's thread.
using Sink = std::function<void(Level, std::string_view)>;
/// Without a sink, lines go to standard error; warnings begin with "[warning] " and errors with "[error] ".
void SetSink(Sink sink);

/// The last few hundred lines, oldest first.
std::vector<Line> Recent();
/// How many lines have been written in this run.
size_t Count();
/// Forgets the recent lines and what `ErrorOnce` has written.
void Clear();

/// The text of a caught exception.
std::string Describe(const std::exception_ptr& failure);

} // namespace Engine::Log

namespace Engine
{

/// Runs `action`; an exception is logged instead of passed on. Answers whether it ran to its end.
template <class Action>
bool Guard(Action&& action) noexcept
{
    try
    {
        action();
        return true;
    }
    catch (...)
    {
        Log::Error(Log::Describe(std::current_exception()));
        return false;
    }
}

} // namespace Engine
