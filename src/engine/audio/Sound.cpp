/*
 * Checks that bytes are a .wav file and works out its length by walking the RIFF chunks: the size
 * of the sample data divided by the byte rate from the format chunk, which must come first.
 */
#include "engine/audio/Sound.h"

#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace Engine
{
namespace
{

// Little-endian, as RIFF stores its numbers. The caller ensures that four bytes are there.
uint32_t ReadUInt32(std::string_view bytes, size_t offset)
{
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i)
        value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[offset + i])) << (8 * i);
    return value;
}

float LengthOf(std::string_view wav, const std::string& file)
{
    constexpr size_t fileHeader = 12;
    constexpr size_t chunkHeader = 8;
    if (wav.size() >= fileHeader && wav.starts_with("RIFF") && wav.substr(8, 4) == "WAVE")
    {
        uint32_t bytesPerSecond = 0;
        for (size_t at = fileHeader; at + chunkHeader <= wav.size();)
        {
            const std::string_view kind = wav.substr(at, 4);
            // `substr` stops at the end of the file, so a truncated chunk counts only the bytes
            // present.
            const std::string_view body = wav.substr(at + chunkHeader, ReadUInt32(wav, at + 4));
            if (kind == "fmt " && body.size() >= 16)
                bytesPerSecond = ReadUInt32(body, 8);
            if (kind == "data" && bytesPerSecond > 0)
                return static_cast<float>(body.size()) / static_cast<float>(bytesPerSecond);
            // Chunks are padded to even sizes: a body of 5 bytes moves `at` by 14.
            at += chunkHeader + body.size() + body.size() % 2;
        }
    }
    throw std::runtime_error(file + ": not a .wav file");
}

} // namespace

Sound::Sound(const std::string& file, std::string bytes) : _wav(std::move(bytes)), _length(LengthOf(_wav, file)) {}

} // namespace Engine
