/*
 * Ranks the users of one game by total score and cuts out the page that was asked for. Each call
 * copies the scores, sorts them and builds items for the chosen page and for the asker, so ranks
 * follow the latest scores and nothing is cached.
 */
#include "qzserver/rooms/Leaderboard.h"

#include "protocol/common/common.pb.h"
#include "qzserver/rooms/World.h"

#include <algorithm>

namespace QZServer
{
namespace
{

constexpr uint32_t UsualPageSize = 10;
constexpr uint32_t LargestPageSize = 100;

using Row = std::pair<uint32_t, uint32_t>; // The user and the score.

PbBase::RankItem ToItem(const World& world, Row row, uint32_t rank)
{
    const Profile profile = world.GetProfile(row.first);
    PbBase::RankItem item;
    item.set_rank(rank);
    item.set_uid(row.first);
    item.set_score(row.second);
    item.set_nickname(profile.name);
    item.set_avatarurl(profile.avatarUrl);
    item.set_sex(static_cast<PbBase::EnumSex>(profile.sex));
    item.set_age(profile.age);
    return item;
}

} // namespace

PbBase::RespQueryRank Leaderboard::Page(const World& world, uint32_t askerId, uint32_t page, uint32_t pageSize) const
{
    std::vector<Row> rows(_scores.begin(), _scores.end());
    // An asker without a score joins this copy only, at 0, so there is at least one row.
    if (!_scores.contains(askerId))
        rows.emplace_back(askerId, 0);
    std::ranges::sort(rows, [](Row a, Row b) { return a.second != b.second ? a.second > b.second : a < b; });

    page = std::max(page, 1u);
    pageSize = pageSize == 0 ? UsualPageSize : std::min(pageSize, LargestPageSize);

    PbBase::RespQueryRank reply;
    reply.set_errcode(PbBase::OK);
    reply.set_curpage(page);
    reply.set_pagesize(pageSize);
    // Rounds up: 25 rows in pages of 10 give (25 + 9) / 10 = 3.
    reply.set_totalpage(static_cast<uint32_t>((rows.size() + pageSize - 1) / pageSize));
    for (uint32_t i = 0; i < rows.size(); ++i)
    {
        // With pages of 10, index 10 falls on page 10 / 10 + 1 = 2, at rank 11.
        if (i / pageSize + 1 == page)
            *reply.add_rankdata() = ToItem(world, rows[i], i + 1);
        if (rows[i].first == askerId)
            *reply.mutable_myrankdata() = ToItem(world, rows[i], i + 1);
    }
    return reply;
}

} // namespace QZServer
