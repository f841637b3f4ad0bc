#pragma once

#include "engine/core/Time.h"

#include <cmath>

/// Time since 1970-01-01 UTC.
namespace Billiards::TimeUtility
{
inline int64_t GetCurrentTimeMillisecond()
{
    return Engine::Time::UnixMilliseconds();
}

/// To the nearest second; a tie goes to the even one.
inline int64_t GetCurrentTimeSecond()
{
    return std::llrint(static_cast<double>(GetCurrentTimeMillisecond()) / 1000);
}
} // namespace Billiards::TimeUtility
