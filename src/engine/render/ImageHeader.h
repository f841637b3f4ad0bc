#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace Engine
{

/// What a picture file says about itself, read without decoding it.
struct ImageHeader
{
    int width = 0;
    int height = 0;
    float density = 1;            ///< The PNG text "density": pixels per design pixel.
    std::array<float, 4> slice{}; ///< The PNG text "slice": left, top, right and bottom borders in design pixels.
};

/// None unless the bytes begin like a PNG or JPEG file with at least one pixel.
std::optional<ImageHeader> ReadImageHeader(std::string_view bytes);

} // namespace Engine
