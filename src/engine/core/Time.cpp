/*
 * Keeps game time and real time in one service, each moved by its own call, so that one can stand
 * still while the other runs on.
 */
#include "engine/core/Time.h"

#include "engine/core/Services.h"

#include <algorithm>
#include <chrono>

namespace Engine::Time
{
namespace
{

constexpr double LongestFrame = 1.0 / 3;

struct Clocks
{
    // Read once, when the clocks are first used; later changes to the system clock do not show in
    // the calendar time.
    std::chrono::system_clock::time_point start = std::chrono::system_clock::now();
    double game = 0;
    double real = 0;
    double delta = 0;
    uint64_t frames = 0;
};

} // namespace

double Now()
{
    return Use<Clocks>().game;
}

float Delta()
{
    return static_cast<float>(Use<Clocks>().delta);
}

double Real()
{
    return Use<Clocks>().real;
}

int64_t UnixMilliseconds()
{
    const auto start = std::chrono::duration_cast<std::chrono::milliseconds>(Use<Clocks>().start.time_since_epoch());
    return start.count() + static_cast<int64_t>(Real() * 1000);
}

uint64_t FrameCount()
{
    return Use<Clocks>().frames;
}

void Pass(double seconds)
{
    Use<Clocks>().real += seconds;
}

void BeginFrame(double seconds)
{
    Clocks& clocks = Use<Clocks>();
    // A frame of 2 seconds moves game time by only a third of a second.
    clocks.delta = std::min(seconds, LongestFrame);
    clocks.game += clocks.delta;
    ++clocks.frames;
}

} // namespace Engine::Time
