#pragma once

#include <string>

namespace Billiards::CTexture
{

/// Followed by the ball's number.
inline constexpr const char* BallTexturePre = "T_Ball_";

// Addresses, from the settings.
const std::string& ImageUrlProxy();
const std::string& ImageUrlUnProxy();
const std::string& DefaultHeadAvatar();

} // namespace Billiards::CTexture
