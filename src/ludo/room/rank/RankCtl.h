#pragma once

#include "engine/core/Callback.h"
#include "engine/task/Task.h"
#include "frame/instance/Singleton.h"
#include "ludo/room/rank/RankData.h"

#include <map>

namespace Ludo
{

/// Fetches the leaderboard page by page, and keeps every row that it has seen.
class RankCtl : public QZFrame::Singleton<RankCtl>
{
public:
    void OpenUI();
    void CloseUI();

    /// Pages count from 1. `cb` is not called for a page past the last one, nor when the server refuses.
    Engine::Task<> ReqRankData(int32_t page, Engine::Callback<> cb);

    /// Null when that rank has not arrived.
    const RankData* GetRankData(int32_t rank) const;
    bool HasRankData(int32_t rank) const { return _rankDatas.contains(rank); }
    int32_t GetRankDataCount() const { return static_cast<int32_t>(_rankDatas.size()); }
    /// The lowest place that has arrived, or 0. It equals the count unless ranks are missing.
    int32_t GetLastRank() const;
    const RankData& GetMyRankData() const { return _myRankData; }
    int32_t GetTotalPage() const { return _totalPage; }

    int32_t CurPage() const { return _curPage; }
    int32_t PageSize() const { return _pageSize; } ///< Always above 0.
    int32_t TotalPage() const { return _totalPage; }

private:
    std::map<int32_t, RankData> _rankDatas;
    int32_t _curPage = 1;
    int32_t _pageSize = 10;
    int32_t _totalPage = 1;
    RankData _myRankData;
};

} // namespace Ludo
