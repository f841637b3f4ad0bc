#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace QZFrame::AssetBundlesTool
{

/// The CRC-32 of IEEE 802.3, or of another reflected polynomial, fed block by block.
class CRC32
{
public:
    using Bytes = std::span<const uint8_t>;

    static constexpr uint32_t DefaultPolynomial = 0xEDB88320;
    static constexpr uint32_t DefaultSeed = 0xFFFFFFFF;
    /// Bits.
    static constexpr int HashSize = 32;

    explicit CRC32(uint32_t polynomial = DefaultPolynomial, uint32_t seed = DefaultSeed);

    void Initialize() { _hash = _seed; }
    void HashCore(Bytes bytes);
    /// Most significant byte first.
    std::array<uint8_t, 4> HashFinal() const;

    static uint32_t Compute(Bytes buffer) { return Compute(DefaultSeed, buffer); }
    static uint32_t Compute(uint32_t seed, Bytes buffer) { return Compute(DefaultPolynomial, seed, buffer); }
    static uint32_t Compute(uint32_t polynomial, uint32_t seed, Bytes buffer);

private:
    uint32_t _seed;
    /// Empty for the default polynomial, for which zlib has a shared and much faster one.
    std::vector<uint32_t> _table;
    uint32_t _hash;
};

} // namespace QZFrame::AssetBundlesTool
