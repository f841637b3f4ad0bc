/*
 * Converts between floats and scaled integers, with all narrowing done by Truncate.
 */
#include "net/ProtoUtility.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace QZFrame::ProtoUtility
{
namespace
{

template <class Integer>
Integer Truncate(double value)
{
    using Limits = std::numeric_limits<Integer>;
    // NaN passes through `clamp`, and casting it is undefined, hence the test. Clamping in double
    // matters, as float cannot hold 2147483647.
    return std::isnan(value) ? 0 : static_cast<Integer>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

float Scale(int32_t decimalNum)
{
    // Exact for 0 to 9 decimals; 10 already saturates.
    return static_cast<float>(Truncate<int32_t>(std::pow(10.0, decimalNum)));
}

} // namespace

int32_t ConvertProtoToInt32(float target, int32_t decimalNum)
{
    return Truncate<int32_t>(Scale(decimalNum) * target);
}

uint32_t ConvertProtoToUint32(float target, int32_t decimalNum)
{
    const float product = Scale(decimalNum) * target;
    // -1.25 with 2 decimals becomes -125, sent as 4294967171.
    return product < 0 ? static_cast<uint32_t>(Truncate<int32_t>(product)) : Truncate<uint32_t>(product);
}

float ConvertProtoIntToFloat(int32_t target, int32_t decimalNum)
{
    return static_cast<float>(target) / Scale(decimalNum);
}

float ConvertProtoUIntToFloat(uint32_t target, int32_t decimalNum)
{
    return static_cast<float>(target) / Scale(decimalNum);
}

float ConvertFloatDecimal(float target, int32_t decimalNum)
{
    // 1.239 with 2 decimals becomes 123, then 1.23.
    return ConvertProtoIntToFloat(ConvertProtoToInt32(target, decimalNum), decimalNum);
}

} // namespace QZFrame::ProtoUtility
