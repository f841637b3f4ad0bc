/*
 * Turns enum values into log names by using the value as an index into a list, so each list must
 * keep the order of its enum.
 */
#include "billiards/game/model/GameEnums.h"

#include <initializer_list>

namespace Billiards
{
namespace
{
template <typename Enum>
std::string_view Pick(Enum value, std::initializer_list<std::string_view> names)
{
    // A negative value becomes a huge index here and gets "?" like one past the end: for
    // EnumBallType, 2 gives "Solid" and 5 gives "?".
    const auto index = static_cast<size_t>(value);
    return index < names.size() ? names.begin()[index] : "?";
}
} // namespace

std::string_view NameOf(EnumBallType type)
{
    return Pick(type, {"None", "Stripe", "Solid", "White", "Black"});
}

std::string_view NameOf(EnumBallState state)
{
    return Pick(state, {"Idle", "Move", "MoveEnd", "InHole"});
}

std::string_view NameOf(EnumRuleType rule)
{
    return Pick(rule, {"NextPlayer", "Continue", "FreeBall"});
}

std::string_view NameOf(EnumHitResult result)
{
    return Pick(result, {"Holed", "UnHoled", "HoledOpponent", "ShootEight", "NoShoot", "NoShot", "ShootOpponent",
                         "CueBallHoled", "NoShotCueBalHoled", "EightHoled", "NoDecorEightHoled",
                         "ShootOpponentEightHoled", "EightAndCueBallHoled"});
}
} // namespace Billiards
