/*
 * Gives local and server times on one millisecond scale, so that they can be subtracted.
 */
#include "ludo/game/model/TimeUtility.h"

#include "protocol/common/WideValues.h"

namespace Ludo
{

int64_t TimeUtility::GetCurrentMillis()
{
    // Fractions of a millisecond are cut off.
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now() - DtFrom).count();
}

int64_t TimeUtility::FormatTime(const PbBase::MillTimeStamp& stamp)
{
    return PbBase::ToMilliseconds(stamp);
}

} // namespace Ludo
