/*
 * Names the game's sounds, for callers that play them through QZEntry::Audio.
 */
#pragma once

namespace Billiards::CAudio
{

inline constexpr const char* BallCollider = "S_Game_BallCollider";
inline constexpr const char* BallHit = "S_Game_BallHit";
inline constexpr const char* CueHit = "S_Game_CueHit";
inline constexpr const char* Pocket = "S_Game_Pocket";

} // namespace Billiards::CAudio
