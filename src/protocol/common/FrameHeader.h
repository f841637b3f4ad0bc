#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace PbBase
{

/// What precedes each message on the game server's TCP link, in this order and little-endian.
struct FrameHeader
{
    static constexpr size_t Size = 17;

    uint32_t bodyLength = 0;
    uint8_t type = 0; ///< 0 request, 1 input, 2 reply, 3 push.
    int64_t index = 0;
    uint32_t command = 0;

    static FrameHeader Read(std::span<const uint8_t, Size> bytes);
    void Write(std::span<uint8_t, Size> bytes) const;
};

} // namespace PbBase
