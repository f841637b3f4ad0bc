/*
 * Requests one leaderboard page at a time from the server and merges its rows into a map keyed by
 * rank, which the screen then reads. The reply also sets the page size and the page total, and
 * these shape and bound the next request. The callback runs last, so it sees the new state; on an
 * early exit it is not called and the stored data stay as they were.
 */
#include "ludo/room/rank/RankCtl.h"

#include "frame/QZEntry.h"
#include "frame/log/QZLog.h"
#include "frame/ui/UIMgr.h"
#include "ludo/game/support/ServerCall.h"
#include "ludo/room/rank/UIRank.h"
#include "net/tcp/NanoTcp.h"
#include "protocol/common/DisplayName.h"
#include "protocol/common/common.pb.h"

namespace Ludo
{

using PbBase::Command;
using QZFrame::QZEntry;

void RankCtl::OpenUI()
{
    QZEntry::UI->OpenUI<UIRank>(QZFrame::UILayerType::Bottom);
}

void RankCtl::CloseUI()
{
    QZEntry::UI->CloseUI<UIRank>();
}

// With 3 pages known, pages 1 to 3 pass and 4 is dropped; a total of 0 still lets page 1 through.
Engine::Task<> RankCtl::ReqRankData(int32_t page, Engine::Callback<> cb)
{
    // The first page is how we learn that an empty leaderboard has filled.
    if (page < 1 || page > std::max(_totalPage, 1))
        co_return;

    PbBase::ReqQueryRank request;
    request.set_curpage(page);
    request.set_pagesize(_pageSize);
    const auto reply =
        co_await CallServer<PbBase::RespQueryRank>(Command::Req_Query_Rank, Command::Resp_Query_Rank, request);
    if (!reply)
        co_return QZLog::Error("LudoReqQueryRank Resp = null");

    // A good reply need not carry a code.
    const bool isRefusal = reply->errcode() != PbBase::OK && reply->errcode() != PbBase::ErrorCode{};
    const auto pageSize = static_cast<int32_t>(reply->pagesize());
    // A page size of 0 is turned away too, since the screen divides by it to find a row's page.
    if (isRefusal || pageSize <= 0)
    {
        QZLog::Warn("Page {} of the leaderboard did not come: {}", page, PbBase::DisplayName(reply->errcode()));
        co_return;
    }

    _curPage = static_cast<int32_t>(reply->curpage());
    _pageSize = pageSize;
    _totalPage = static_cast<int32_t>(reply->totalpage());
    for (const PbBase::RankItem& item : reply->rankdata())
    {
        const RankData row = RankData::FromPB(item);
        // A rank that comes again overwrites its row, so loading a page anew brings it up to date.
        _rankDatas[row.rank] = row;
    }
    if (reply->has_myrankdata())
        _myRankData = RankData::FromPB(reply->myrankdata());
    cb();
}

const RankData* RankCtl::GetRankData(int32_t rank) const
{
    const auto found = _rankDatas.find(rank);
    return found == _rankDatas.end() ? nullptr : &found->second;
}

int32_t RankCtl::GetLastRank() const
{
    // The map is sorted by rank, so its last key is the largest: ranks 1, 2 and 5 give 5, though
    // the count is 3.
    return _rankDatas.empty() ? 0 : std::max(_rankDatas.rbegin()->first, 0);
}

} // namespace Ludo
