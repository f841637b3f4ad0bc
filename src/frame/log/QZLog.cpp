/*
 * Builds the final line and passes it to Engine::Log. The header's templates make the text; GetMsg
 * then adds the time and, for information, an optional colour tag.
 */
#include "frame/log/QZLog.h"

#include "engine/core/Log.h"

#include <chrono>
#include <ctime>

std::string QZLog::GetCurTime()
{
    if (!EnableLogTime)
        return "";

    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t whole = system_clock::to_time_t(now);
    std::tm local{};
    // Fills a local struct, where localtime would share one buffer between the threads that log.
    localtime_r(&whole, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 2 print as 2024/03.
    return fmt::format("{:04}/{:02}/{:02} {:02}:{:02}:{:02}:{:03} --- ", local.tm_year + 1900, local.tm_mon + 1,
                       local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                       duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
}

std::string QZLog::GetMsg(std::string_view message, std::string_view color)
{
    if (color.empty())
        return GetCurTime().append(message);
    return fmt::format("<color={}>{}{}</color>", color, GetCurTime(), message);
}

void QZLog::WriteInfo(std::string_view text, Color color)
{
    Engine::Log::Info(GetMsg(text, color.code));
}

void QZLog::WriteWarning(std::string_view text)
{
    Engine::Log::Warning(GetMsg(text, ""));
}

void QZLog::WriteError(std::string_view text)
{
    Engine::Log::Error(GetMsg(text, ""));
}

void QZLog::WriteCurrentException()
{
    // current_exception is null unless an exception is being handled, so Guard calls this inside
    // its catch block.
    WriteError(Engine::Log::Describe(std::current_exception()));
}
