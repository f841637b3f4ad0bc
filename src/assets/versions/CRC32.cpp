/*
 * Keeps the CRC register not inverted between blocks, advances it with zlib or with a table of its
 * own, and inverts it only when a result is taken.
 */
#include "assets/versions/CRC32.h"

#include <zlib.h>

#include <bit>
#include <stdexcept>

namespace QZFrame::AssetBundlesTool
{

CRC32::CRC32(uint32_t polynomial, uint32_t seed) : _seed(seed), _hash(seed)
{
    if constexpr (std::endian::native == std::endian::big)
        throw std::runtime_error("Not supported on Big Endian processors");
    if (polynomial == DefaultPolynomial)
        return;

    // Entry n is what eight shifts make of the byte n: 0 stays 0, and 128 reaches the low bit just
    // before the eighth, which gives the polynomial itself.
    for (uint32_t byte = 0; byte < 256; ++byte)
    {
        uint32_t entry = byte;
        for (int bit = 0; bit < 8; ++bit)
            entry = (entry >> 1) ^ (entry & 1 ? polynomial : 0);
        _table.push_back(entry);
    }
}

void CRC32::HashCore(Bytes bytes)
{
    // zlib takes and returns the inverted register, hence the two `~` below; the default seed
    // reaches it as 0.
    if (!_table.empty())
        for (const uint8_t byte : bytes)
            _hash = _table[(_hash ^ byte) & 0xFF] ^ (_hash >> 8);
    else if (!bytes.empty()) // zlib takes a null pointer as a request for the start value.
        _hash = ~static_cast<uint32_t>(crc32_z(~_hash, bytes.data(), bytes.size()));
}

std::array<uint8_t, 4> CRC32::HashFinal() const
{
    // `_hash` itself is left as it is, so more blocks can follow.
    const auto byte = [this](int shift) { return static_cast<uint8_t>(~_hash >> shift); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

uint32_t CRC32::Compute(uint32_t polynomial, uint32_t seed, Bytes buffer)
{
    CRC32 crc(polynomial, seed);
    crc.HashCore(buffer);
    return ~crc._hash;
}

} // namespace QZFrame::AssetBundlesTool
