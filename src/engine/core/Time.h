#pragma once

#include <cstdint>

/// The engine's clocks. They move only when the host runs a frame, by the time that the host says has passed.
namespace Engine::Time
{

/// Seconds.
inline constexpr float FixedStep = 1.0f / 60;

/// Game time in seconds since the start. It stands still in the background.
double Now();
/// Game time since the last frame, in seconds; a long stall counts as a third of a second.
float Delta();
/// Seconds since the start, background and stalls included.
double Real();
/// Milliseconds since 1970-01-01 UTC: the calendar time at the start plus `Real`.
int64_t UnixMilliseconds();
/// How many frames have begun in the foreground.
uint64_t FrameCount();

/// For the runtime: `Pass` moves real time only, `BeginFrame` game time only.
void Pass(double seconds);
void BeginFrame(double seconds);

} // namespace Engine::Time
