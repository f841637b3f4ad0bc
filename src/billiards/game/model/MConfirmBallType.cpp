/*
 * Copies the players' groups out of the server's message, one record for each entry and in the
 * same order; an empty message gives an empty list.
 */
#include "billiards/game/model/MConfirmBallType.h"

#include "protocol/billiards/billiardsMessage.pb.h"

namespace Billiards
{
std::vector<MConfirmBallType> MConfirmBallType::FromPB(const Pb::Billiards::SyncPlayerBallType& syncPlayerBallType)
{
    std::vector<MConfirmBallType> groups;
    for (const Pb::Billiards::Info& info : syncPlayerBallType.infos())
        groups.push_back({static_cast<int32_t>(info.playerid()), static_cast<EnumBallType>(info.type())});
    return groups;
}
} // namespace Billiards
