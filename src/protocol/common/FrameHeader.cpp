/*
 * Converts the header field by field at the fixed offsets 0, 4, 5 and 13, so neither struct
 * padding nor the machine's byte order matters.
 */
#include "protocol/common/FrameHeader.h"

namespace PbBase
{
namespace
{

uint64_t ReadLittleEndian(std::span<const uint8_t> bytes)
{
    uint64_t value = 0;
    // Each byte is widened before its shift, which reaches 56 bits for the index. The bytes 2C 01
    // 00 00 give 44 + 256 = 300.
    for (size_t i = 0; i < bytes.size(); ++i)
        value |= uint64_t{bytes[i]} << 8 * i;
    return value;
}

void WriteLittleEndian(std::span<uint8_t> bytes, uint64_t value)
{
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(value >> 8 * i);
}

} // namespace

FrameHeader FrameHeader::Read(std::span<const uint8_t, Size> bytes)
{
    return {.bodyLength = static_cast<uint32_t>(ReadLittleEndian(bytes.subspan(0, 4))),
            .type = bytes[4],
            .index = static_cast<int64_t>(ReadLittleEndian(bytes.subspan(5, 8))),
            .command = static_cast<uint32_t>(ReadLittleEndian(bytes.subspan(13, 4)))};
}

void FrameHeader::Write(std::span<uint8_t, Size> bytes) const
{
    WriteLittleEndian(bytes.subspan(0, 4), bodyLength);
    bytes[4] = type;
    WriteLittleEndian(bytes.subspan(5, 8), static_cast<uint64_t>(index));
    WriteLittleEndian(bytes.subspan(13, 4), command);
}

} // namespace PbBase
