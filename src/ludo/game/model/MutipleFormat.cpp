/*
 * Reads amounts from the wire and prints diamonds for display.
 */
#include "ludo/game/model/MutipleFormat.h"

#include "protocol/common/WideValues.h"

#include <fmt/format.h>

#include <cmath>

namespace Ludo
{

int64_t MutipleFormat::BigNumToLong(const PbBase::BigNum& value)
{
    return PbBase::ToAmount(value);
}

std::string MutipleFormat::DiamondFormat(double diamond)
{
    // The test precedes rounding, so 2.999 prints as 3.00.
    return fmt::format("{:.{}f}", diamond, diamond == std::trunc(diamond) ? 0 : 2);
}

} // namespace Ludo
