#pragma once

#include <cstdint>

/// Fixed-point wire numbers: a value times 10 to the power of `decimalNum`, cut toward zero.
/// Results saturate at the limits of their type, and NaN gives 0.
namespace QZFrame::ProtoUtility
{

int32_t ConvertProtoToInt32(float target, int32_t decimalNum);
/// A negative value gives the bit pattern of its signed form.
uint32_t ConvertProtoToUint32(float target, int32_t decimalNum);

float ConvertProtoIntToFloat(int32_t target, int32_t decimalNum);
float ConvertProtoUIntToFloat(uint32_t target, int32_t decimalNum);

/// `target` as it reads after a trip over the wire.
float ConvertFloatDecimal(float target, int32_t decimalNum);

} // namespace QZFrame::ProtoUtility
