#pragma once

#include <fmt/core.h>

#include <atomic>
#include <concepts>
#include <string>
#include <string_view>

/// The module's logger; any thread may use it. No text is built for a line that is not written:
///
///     QZLog::Log(value);
///     QZLog::Log("seat {} of {}", seat, count);
///     QZLog::Log([&] { return Describe(message); });
class QZLog
{
public:
    /// A web colour code, or nothing.
    struct Color
    {
        std::string_view code;
    };

    /// Off silences everything but warnings and errors.
    static inline std::atomic<bool> EnableLog = true;
    static inline std::atomic<bool> EnableLogTime = true;

    template <class Message>
    static void Log(const Message& message, Color color)
    {
        Inform(color, message);
    }
    template <class Message, class... Args>
    static void Log(const Message& message, const Args&... args)
    {
        Inform({}, message, args...);
    }
    template <class Message, class... Args>
    static void LogCyan(const Message& message, const Args&... args)
    {
        Inform({"#00FFFF"}, message, args...);
    }
    template <class Message, class... Args>
    static void LogLawnGreen(const Message& message, const Args&... args)
    {
        Inform({"#7CFC00"}, message, args...);
    }
    template <class Message, class... Args>
    static void LogOrange(const Message& message, const Args&... args)
    {
        Inform({"#FFA500"}, message, args...);
    }
    template <class Message, class... Args>
    static void Warn(const Message& message, const Args&... args)
    {
        WriteWarning(ToText(message, args...));
    }
    template <class Message, class... Args>
    static void Error(const Message& message, const Args&... args)
    {
        WriteError(ToText(message, args...));
    }

    /// Runs `action`; an exception is written as an error instead of passed on. Answers whether it ran to its end.
    template <class Action>
    static bool Guard(Action&& action)
    {
        try
        {
            action();
            return true;
        }
        catch (...)
        {
            WriteCurrentException();
            return false;
        }
    }

    /// The local time, as "2024/03/05 09:07:02:045 --- ".
    static std::string GetCurTime();
    static std::string GetMsg(std::string_view message, std::string_view color);

private:
    template <class Message, class... Args>
    static std::string ToText(const Message& message, const Args&... args)
    {
        if constexpr (sizeof...(Args) > 0)
            return fmt::vformat(message, fmt::make_format_args(args...));
        else if constexpr (std::invocable<const Message&>)
            return message();
        else
            return fmt::format("{}", message);
    }

    template <class... Pieces>
    static void Inform(Color color, const Pieces&... pieces)
    {
        if (EnableLog)
            WriteInfo(ToText(pieces...), color);
    }

    static void WriteInfo(std::string_view text, Color color);
    static void WriteWarning(std::string_view text);
    static void WriteError(std::string_view text);
    static void WriteCurrentException();
};
