#pragma once

#include "billiards/game/model/GameEnums.h"

#include <vector>

namespace Pb::Billiards
{
class SyncPlayerBallType;
}

namespace Billiards
{
/// The group that one player was given.
struct MConfirmBallType
{
    int32_t PlayerId = 0;
    EnumBallType Type = EnumBallType::None;

    static std::vector<MConfirmBallType> FromPB(const Pb::Billiards::SyncPlayerBallType& syncPlayerBallType);
};
} // namespace Billiards
