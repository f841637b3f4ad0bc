#pragma once

#include <nlohmann/json.hpp>

/// The measurements of MatchBench. Each needs a fresh process, so that it pays for every first use.
namespace Bench
{

/// "milliseconds" and "frames" from the host's first message to the room's first drawn frame.
nlohmann::json MeasureStartUp(const std::string& game, const std::filesystem::path& data);

/// The first three minutes of a seeded match, in milliseconds: "whole" has every frame, and "alone" every
/// `AloneStride`th one's batches drawn again. "drawCalls" has each frame's; "megabytes" is the resident memory after
/// 30 s, and "lastMegabytes" at the end.
nlohmann::json MeasureMatch(const std::string& game, const std::filesystem::path& data);
constexpr size_t AloneStride = 4;

/// The resident megabytes after each of 50 short lives of the module, in the two games by turns.
nlohmann::json MeasureLives(const std::filesystem::path& data);

} // namespace Bench
