#pragma once

#include "frame/ui/UIBase.h"

#include <set>

namespace QZFrame
{
class ScrollView;
}

namespace Ludo
{

class UIRankItem;

/// The leaderboard. Its list ends in an empty row, which asks for the next page when it comes into view.
/// Nothing in the game opens it.
class UIRank : public QZFrame::UIBase
{
protected:
    void OnCreate() override;

private:
    void OnItemRender(int32_t index, Engine::Object& item);
    void LoadPage(int32_t page);
    void OnPageLoaded(int32_t page);
    static void OnClickBtnClose();

    Engine::Ref<QZFrame::ScrollView> _scrollView;
    Engine::Ref<UIRankItem> _myRank;
    /// Since this screen opened. A rank that such a page left out is not asked for again.
    std::set<int32_t> _loadedPages;
};

} // namespace Ludo
