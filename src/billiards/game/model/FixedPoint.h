#pragma once

#include "net/ProtoUtility.h"

/// Positions, angles and power as they travel.
namespace Billiards::FixedPoint
{
inline constexpr int32_t Decimals = 5;

inline int32_t ToWire(float value)
{
    return QZFrame::ProtoUtility::ConvertProtoToInt32(value, Decimals);
}

inline float FromWire(int32_t number)
{
    return QZFrame::ProtoUtility::ConvertProtoIntToFloat(number, Decimals);
}

/// What the other clients read when this value is sent. Simulations agree only if they start from the same numbers.
inline float AsReceived(float value)
{
    return FromWire(ToWire(value));
}
} // namespace Billiards::FixedPoint
