/*
 * Splits 64-bit amounts and times into the smaller parts that their messages carry, and joins them
 * again.
 */
#include "protocol/common/WideValues.h"

#include "protocol/common/wrappers.pb.h"

namespace PbBase
{

int64_t ToAmount(const BigNum& number)
{
    // Negated as unsigned, which also holds for the most negative amount.
    const uint64_t magnitude = uint64_t{number.high()} << 32 | number.low();
    return static_cast<int64_t>(number.sign() ? magnitude : 0 - magnitude);
}

BigNum ToBigNum(int64_t amount)
{
    const auto bits = static_cast<uint64_t>(amount);
    // For -5 the bits are 2^64 - 5, and 0 minus them wraps to 5, which is stored as sign false,
    // high 0, low 5.
    const uint64_t magnitude = amount >= 0 ? bits : 0 - bits;
    BigNum number;
    number.set_sign(amount >= 0);
    number.set_high(static_cast<uint32_t>(magnitude >> 32));
    number.set_low(static_cast<uint32_t>(magnitude));
    return number;
}

int64_t ToMilliseconds(const MillTimeStamp& stamp)
{
    // Widened first, as a 32-bit product would wrap past 4,294,967 seconds.
    return int64_t{stamp.second()} * 1000 + stamp.millsecond();
}

MillTimeStamp ToTimeStamp(int64_t milliseconds)
{
    MillTimeStamp stamp;
    stamp.set_second(static_cast<uint32_t>(milliseconds / 1000));
    stamp.set_millsecond(static_cast<uint32_t>(milliseconds % 1000));
    return stamp;
}

} // namespace PbBase
