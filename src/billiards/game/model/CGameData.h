#pragma once

#include <array>
#include <cstdint>

namespace Billiards
{
struct CGameData
{
    /// The local rule mode: two players share one device, and the client applies the rules without a server.
    static inline bool IsSingle = false;

    static constexpr int32_t PlayerCount = 2;
    /// The player ids of the local rule mode.
    static constexpr std::array<int32_t, PlayerCount> LocalPlayerIds{200, 201};
    static constexpr int32_t BallCount = 16; ///< The cue ball included.
    static constexpr int32_t BallWhite = 0;
    static constexpr int32_t BallBlack = 8;
    static constexpr float BallMinSpeed = 6;
    static constexpr float BallRadius = 0.175f; ///< World units.
    static constexpr float EndBallRadius = 0.175f;
    static constexpr float WhiteBallLinearDrag = 1;
    static constexpr float ColorBallLinearDrag = 1;
    static constexpr int32_t CueBasePower = 1000; ///< The force of a full strike.
    static constexpr int32_t BorderFixPower = 5;
    static constexpr float DrawLinePixelScale = 25; ///< The aim line's x scale for one world unit.
};
} // namespace Billiards
