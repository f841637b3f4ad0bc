/*
 * Finds a picture's size by walking the file's chunks or segments, without unpacking any pixels.
 * The signature picks the walker, which gets the bytes after it. The PNG walk goes on past the
 * size to collect text settings, while the JPEG walk ends at the first frame. A width or height
 * still 0 afterwards, from damage or an unknown format, makes the result empty.
 */
#include "engine/render/ImageHeader.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <locale>
#include <span>
#include <sstream>

namespace Engine
{
namespace
{

using namespace std::string_view_literals;

constexpr auto PngSignature = "\x89PNG\r\n\x1a\n"sv;
constexpr auto JpegSignature = "\xff\xd8"sv;

uint32_t BigEndian(std::string_view bytes)
{
    uint32_t value = 0;
    for (const char byte : bytes)
        value = value << 8 | static_cast<uint8_t>(byte);
    return value;
}

// A PNG field has 32 bits, so 0xFFFFFFFF is capped to INT_MAX instead of turning negative.
int Dimension(std::string_view bytes)
{
    return static_cast<int>(std::min<uint32_t>(BigEndian(bytes), INT_MAX));
}

/// Reads the numbers of a text chunk with this keyword. Senseless ones leave their place as it is.
void ReadNumbers(std::string_view chunk, std::string_view keyword, std::span<float> numbers)
{
    if (!chunk.starts_with(keyword))
        return;
    std::istringstream text{std::string(chunk.substr(keyword.size()))};
    // The decimal sign is a point, whatever the program's global locale says.
    text.imbue(std::locale::classic());
    for (float& number : numbers)
        if (float value = 0; text >> value && value >= 0.01f && value <= 10000)
            number = value;
}

ImageHeader ReadPng(std::string_view bytes)
{
    constexpr size_t Framing = 12; // Length, type and checksum.
    ImageHeader header;
    for (bool first = true; bytes.size() >= Framing; first = false)
    {
        const size_t length = BigEndian(bytes.substr(0, 4));
        // A chunk that claims more than is left ends the walk, but what was read before it stands.
        if (length > bytes.size() - Framing)
            break;
        const std::string_view type = bytes.substr(4, 4);
        const std::string_view data = bytes.substr(8, length);
        if (first && type == "IHDR" && length >= 8)
        {
            header.width = Dimension(data.substr(0, 4));
            header.height = Dimension(data.substr(4, 4));
        }
        else if (type == "tEXt")
        {
            // The zero byte belongs to the keyword, so a longer one such as "densityX" does not
            // match.
            ReadNumbers(data, "density\0"sv, {&header.density, 1});
            ReadNumbers(data, "slice\0"sv, header.slice);
        }
        bytes.remove_prefix(length + Framing);
    }
    return header;
}

ImageHeader ReadJpeg(std::string_view bytes)
{
    // Nine bytes reach through a frame's marker, length, precision, height and width.
    while (bytes.size() >= 9 && bytes[0] == '\xff')
    {
        const auto marker = static_cast<uint8_t>(bytes[1]);
        const bool startsFrame = (marker & 0xf0) == 0xc0 && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (startsFrame)
            return {.width = Dimension(bytes.substr(7, 2)), .height = Dimension(bytes.substr(5, 2))};

        // A marker without a length would let a decoder find another frame than we do.
        const bool isFill = marker == 0xff;
        if (!isFill && (marker < 0xc0 || (marker >= 0xd0 && marker <= 0xda)))
            break;
        // The length counts its own two bytes but not the marker's: a length of 16 skips 18 bytes.
        // A fill byte is skipped alone, as the 0xff after it may begin the real marker.
        const size_t length = isFill ? 1 : 2 + BigEndian(bytes.substr(2, 2));
        bytes.remove_prefix(std::min(length, bytes.size()));
    }
    return {};
}

} // namespace

std::optional<ImageHeader> ReadImageHeader(std::string_view bytes)
{
    ImageHeader header;
    if (bytes.starts_with(PngSignature))
        header = ReadPng(bytes.substr(PngSignature.size()));
    else if (bytes.starts_with(JpegSignature))
        header = ReadJpeg(bytes.substr(JpegSignature.size()));
    if (header.width == 0 || header.height == 0)
        return std::nullopt;
    return header;
}

} // namespace Engine
