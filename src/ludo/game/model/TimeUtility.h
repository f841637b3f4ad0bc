#pragma once

#include <chrono>
#include <cstdint>

namespace PbBase
{
class MillTimeStamp;
}

namespace Ludo
{

/// Times as milliseconds since 1970, UTC.
struct TimeUtility
{
    static constexpr std::chrono::system_clock::time_point DtFrom{};

    static int64_t GetCurrentMillis();
    static int64_t FormatTime(const PbBase::MillTimeStamp& stamp);
};

} // namespace Ludo
