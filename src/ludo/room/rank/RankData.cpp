/*
 * Copies a leaderboard row from its protocol message into plain structs, so that their users need
 * not handle the message itself.
 */
#include "ludo/room/rank/RankData.h"

#include "protocol/common/common.pb.h"

namespace Ludo
{

// The casts go from unsigned to signed, so a number above 2147483647 turns negative here.
RankData RankData::FromPB(const PbBase::RankItem& item)
{
    return {.rank = static_cast<int32_t>(item.rank()),
            .avatarUrl = item.avatarurl(),
            .nickName = item.nickname(),
            .sex = item.sex(),
            .age = static_cast<int32_t>(item.age()),
            .score = static_cast<int32_t>(item.score()),
            .uId = static_cast<int32_t>(item.uid())};
}

void PlayerRankInfo::Resolve(const PbBase::RankItem* rankMsg)
{
    // Assigning a whole new value leaves no field of an earlier row behind.
    if (rankMsg)
        *this = {.userId = rankMsg->uid(),
                 .avatarUrl = rankMsg->avatarurl(),
                 .nickName = rankMsg->nickname(),
                 .sex = rankMsg->sex(),
                 .age = rankMsg->age(),
                 .rank = rankMsg->rank(),
                 .score = rankMsg->score()};
}

} // namespace Ludo
