#pragma once

#include <cstdint>

namespace PbBase
{

class BigNum;
class MillTimeStamp;

/// The signed amount. An absent field reads as 0, and a magnitude beyond 63 bits wraps.
int64_t ToAmount(const BigNum& number);
BigNum ToBigNum(int64_t amount);

/// Milliseconds since 1970-01-01 UTC.
int64_t ToMilliseconds(const MillTimeStamp& stamp);
MillTimeStamp ToTimeStamp(int64_t milliseconds);

} // namespace PbBase
