/*
 * Shows the leaderboard as a list that loads itself while it is scrolled. Creating the screen asks
 * for page 1; a loaded page sets the list's length, with one extra row while more pages remain,
 * and rendering a row without data requests the page it belongs to. `_loadedPages` keeps a page
 * with missing ranks from being requested over and over.
 */
#include "ludo/room/rank/UIRank.h"

#include "frame/widgets/ScrollView.h"
#include "ludo/room/rank/RankCtl.h"
#include "ludo/room/rank/UIRankItem.h"

namespace Ludo
{

void UIRank::OnCreate()
{
    _scrollView = At<QZFrame::ScrollView>("Widget/ScrollView");
    _myRank = At("Widget/MyRank").Add<UIRankItem>();
    _scrollView->onItemRender.Add(this, &UIRank::OnItemRender);
    OnClick("Widget/BtnClose", &OnClickBtnClose);
    LoadPage(1);
}

void UIRank::OnItemRender(int32_t index, Engine::Object& item)
{
    const RankCtl& ranks = RankCtl::Instance();
    auto& row = item.GetOrAdd<UIRankItem>();
    const RankData* data = ranks.GetRankData(index + 1);
    item.SetActive(data != nullptr);
    if (data)
        return row.SetData(*data);
    row.Clear();

    // The last row leads on even when the page before it came short.
    const bool isPlaceHolder = index >= ranks.GetLastRank();
    // With 10 rows to a page, index 9 belongs to page 1 and index 10 to page 2.
    int32_t page = index / ranks.PageSize() + 1;
    // If pages 1 and 2 brought only 15 rows, the placeholder at index 15 first counts to page 2,
    // which is loaded, and so moves on to page 3.
    while (isPlaceHolder && _loadedPages.contains(page))
        ++page;

    // When no page is left to ask for, the placeholder itself is cut off the list.
    if (page <= ranks.TotalPage() && !_loadedPages.contains(page))
        LoadPage(page);
    else if (isPlaceHolder)
        _scrollView->SetNumItems(ranks.GetLastRank());
}

void UIRank::LoadPage(int32_t page)
{
    RankCtl::Instance().ReqRankData(page, {this, [this, page] { OnPageLoaded(page); }});
}

void UIRank::OnPageLoaded(int32_t page)
{
    const RankCtl& ranks = RankCtl::Instance();
    _loadedPages.insert(page);
    _myRank->SetData(ranks.GetMyRankData());
    _scrollView->SetNumItems(static_cast<uint32_t>(ranks.GetLastRank()) + (page < ranks.TotalPage() ? 1 : 0));
}

void UIRank::OnClickBtnClose()
{
    RankCtl::Instance().CloseUI();
}

} // namespace Ludo
