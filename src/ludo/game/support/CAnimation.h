#pragma once

#include <cstdint>
#include <string>

namespace Ludo
{

/// The names of the frame animations.
struct CAnimation
{
    static inline const std::string EndEffectFrames = "Effect/End";

    /// The first frame of the default dice, whatever the skin.
    static std::string GetDiceFramesPath(uint32_t /*skinId*/) { return "DiceAnimation01_10001"; }
};

} // namespace Ludo
