#pragma once

#include <cstdint>
#include <string>

namespace PbBase
{
class BigNum;
}

namespace Ludo
{

/// Money, which travels in hundredths of a diamond.
struct MutipleFormat
{
    /// An absent field reads as 0.
    static int64_t BigNumToLong(const PbBase::BigNum& value);
    /// Hundredths to diamonds.
    static double ToDouble(int64_t value) { return static_cast<double>(value) / 100; }
    /// "3" or "2.50".
    static std::string DiamondFormat(double diamond);
};

} // namespace Ludo
