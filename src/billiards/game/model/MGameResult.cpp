/*
 * Copies the server's result rows into plain records, in the order in which they arrive and
 * without sorting them by rank.
 */
#include "billiards/game/model/MGameResult.h"

#include "protocol/billiards/billiardsMessage.pb.h"

namespace Billiards
{
std::vector<MGameResult> MGameResult::FromPb(const Pb::Billiards::SyncGameResult& pbGameResult)
{
    std::vector<MGameResult> rows;
    // IsFollowed is not part of the message, so it starts as false in each row.
    for (const Pb::Billiards::GameResult& row : pbGameResult.result())
        rows.push_back({.UserId = static_cast<int32_t>(row.userid()),
                        .Rank = static_cast<int32_t>(row.rank()),
                        .NickName = row.nickname(),
                        .HeadAvatar = row.headavatar(),
                        .PlayerId = static_cast<int32_t>(row.playerid()),
                        .IsWin = row.iswin(),
                        .Score = static_cast<int32_t>(row.score())});
    return rows;
}
} // namespace Billiards
