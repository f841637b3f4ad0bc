/*
 * Plays the server to the rank page: a test opens or scrolls the list, looks at which pages were
 * asked for, and answers with rows or a refusal. Opening the page asks for the first one, so some
 * tests call Asked at the start just to discard that request. RankCtl is a single instance that
 * keeps its data while the page is closed, which is why replies and visits can be interleaved.
 */
#include "engine/text/Text.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "frame/widgets/ScrollView.h"
#include "ludo/room/RoomFixture.h"
#include "ludo/room/rank/RankCtl.h"
#include "ludo/room/rank/UIRankItem.h"
#include "protocol/common/common.pb.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Ludo
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

class LudoRank : public RoomFixture
{
protected:
    LudoRank() { Reopen(); }

    // Closes first, so that it works as a fresh visit whether or not the page is open.
    void Reopen()
    {
        RankCtl::Instance().CloseUI();
        RankCtl::Instance().OpenUI();
        Step(3);
    }

    /// Ten rows a page, less the missing ranks.
    void ServePage(int page, int totalPages, const std::set<int>& missing = {})
    {
        std::string text = fmt::format("ErrCode: OK CurPage: {} PageSize: 10 TotalPage: {} ", page, totalPages);
        // Page 2 covers ranks 11 to 20. A page beyond the total has no rows, which makes
        // ServePage(1, 0) an empty board.
        for (int rank = page * 10 - 9; rank <= page * 10 && page <= totalPages; ++rank)
            if (!missing.contains(rank))
                text += fmt::format("RankData {{ Rank: {} Score: {} }} ", rank, 1000 - rank);
        Serve<PbBase::RespQueryRank>(Command::Resp_Query_Rank, text);
        Step(3);
    }
    void Refuse() { Serve<PbBase::RespQueryRank>(Command::Resp_Query_Rank, "ErrCode: ServerError"); }

    /// The pages asked for since the last call.
    std::set<uint32_t> Asked()
    {
        // Being a set, it shows a page asked for twice between two calls only once.
        std::set<uint32_t> pages;
        for (const auto& request : server.TakeSent<PbBase::ReqQueryRank>(Command::Req_Query_Rank))
        {
            EXPECT_EQ(request.pagesize(), 10u);
            EXPECT_EQ(request.packagetype(), PbBase::Default);
            pages.insert(request.curpage());
        }
        return pages;
    }

    static QZFrame::ScrollView& List() { return FindActive("Widget/ScrollView")->Require<QZFrame::ScrollView>(); }
    void ScrollTo(int32_t index)
    {
        List().ScrollTo(index, 0);
        Step(3);
    }
};

TEST_F(LudoRank, RecoversFromRefusalsAndFromAnEmptyBoard)
{
    Refuse();
    Reopen();
    ServePage(1, 0);
    EXPECT_EQ(List().numItems(), 0u);
    Asked();

    Reopen();
    EXPECT_THAT(Asked(), ElementsAre(1));
    ServePage(1, 2);
    // Ten ranks and one extra row, which stands for the next page and asks for it when scrolled
    // into view. After the last page there is no such row, hence 20 below.
    EXPECT_EQ(List().numItems(), 11u);
    EXPECT_THAT(Asked(), IsEmpty());

    ScrollTo(10);
    EXPECT_THAT(Asked(), ElementsAre(2));
    Refuse();
    // The row has to leave the view and return before it asks again after the refusal.
    ScrollTo(0);
    ScrollTo(10);
    EXPECT_THAT(Asked(), ElementsAre(2));
    ServePage(2, 2);
    EXPECT_EQ(List().numItems(), 20u);
}

TEST_F(LudoRank, AMissingRankStaysBlankIsAskedForOnceAndHidesNoLaterPage)
{
    Asked();
    // Rank r sits at index r - 1, so indices 4 and 9 are blank. With its last rank missing, page 1
    // ends in a gap that must still lead on to page 2.
    ServePage(1, 2, {5, 10});
    ScrollTo(9);
    EXPECT_THAT(Asked(), ElementsAre(2));
    ServePage(2, 2);
    ScrollTo(3);
    ScrollTo(4);

    EXPECT_THAT(Asked(), IsEmpty());
    EXPECT_EQ(List().numItems(), 20u);
    for (const char* index : {"4", "9"})
        EXPECT_EQ(FindActive("Viewport/Content")->At<Engine::Group>(index).Alpha(), 0) << index;
    // Index 10 is rank 11, whose score is 1000 - 11.
    EXPECT_EQ(TextAt("Content/10/LabScore"), "989");
}

TEST_F(LudoRank, AReplyAfterClosingIsKeptForTheNextVisit)
{
    // The request made on opening is still unanswered when the page closes.
    Tap("BtnClose");
    ServePage(1, 1);
    EXPECT_FALSE(FindActive("P_UIRank(Clone)"));
    EXPECT_EQ(RankCtl::Instance().GetRankDataCount(), 10);
}

TEST_F(LudoRank, ARecycledRowShowsOnlyItsNewUser)
{
    Engine::Object& row = *FindActive("MyRank");
    auto& head = row.At<Engine::Image>("Head");
    const auto defaultHead = head.GetSprite();

    row.Require<UIRankItem>().SetData({.rank = 3, .avatarUrl = "http://127.0.0.1:1/head.png", .sex = 1});
    head.SetSprite(nullptr); // As the download would replace it.
    EXPECT_TRUE(row.At("RankIcon").IsActive());
    EXPECT_FALSE(row.At("LabRank").IsActive());

    // This user has no avatar, so the row itself must bring back the default head. Rank 4 shows a
    // number where rank 3 had an icon, and the 16 letters are cut to 12.
    row.Require<UIRankItem>().SetData({.rank = 4, .nickName = "Abcdefghijklmnop"});
    EXPECT_EQ(head.GetSprite(), defaultHead);
    EXPECT_FALSE(row.At("RankIcon").IsActive());
    EXPECT_EQ(TextAt("MyRank/LabRank"), "4");
    EXPECT_EQ(TextAt("MyRank/LabName"), "Abcdefghijkl...");
}

} // namespace
} // namespace Ludo
