#include "frame/QZEntry.h"
#include "ludo/game/GameController.h"
#include "ludo/room/AuthController.h"
#include "ludo/room/RoomFixture.h"
#include "ludo/room/rank/RankCtl.h"
#include "ludo/room/shop/ShopController.h"
#include "net/tcp/NanoTcp.h"
#include "protocol/common/common.pb.h"

#include <gmock/gmock.h>

namespace Ludo
{
namespace
{

using QZFrame::QZEntry;
using testing::HasSubstr;
using testing::IsEmpty;

using LudoLostReply = RoomFixture;

/// A request whose connection closes before the reply says what it lost, and nothing else happens.
TEST_F(LudoLostReply, EachRequestSaysWhatItLost)
{
    struct Case
    {
        std::function<void()> send;
        std::string line;
        bool isError;
    };
    const auto skin = std::make_shared<ShopSkinInfo>();
    skin->id = 10002;
    skin->skinType = Pb::Ludo::DiceSkin;
    const std::vector<Case> cases = {
        {[] { GameController::SendStartGame(); }, "LudoReqGameStart.Resp = null", true},
        {[] { ShopController::SendReqSkins(); }, "LudoRespSkinsInfo error", false},
        {[&] {
             ShopController::SelectSkinInfo = skin;
             ShopController::SendBuyGoods();
         },
         "LudoReqBuySkin Resp = null", true},
        {[] { ShopController::SendSelectSkin(10002, Pb::Ludo::DiceSkin); }, "LudoReqUseSkin Resp = null", true},
        {[] { RankCtl::Instance().ReqRankData(1, [] { ADD_FAILURE() << "called back without a page"; }); },
         "LudoReqQueryRank Resp = null", true},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.line);
        each.send();
        QZEntry::Tcp->StopAll();
        EXPECT_THAT(LogText(), HasSubstr(each.line));
        EXPECT_EQ(TakeErrors().size(), each.isError ? 1u : 0u);
    }
    EXPECT_THAT(ShopController::UserSkinList, IsEmpty());
    ShopController::SelectSkinInfo = nullptr;
}

/// The host's header is the user's way out of a start-up that has stopped for want of a reply.
TEST_F(LudoLostReply, ALostAuthenticationGivesTheHostItsHeaderBackAndNothingMore)
{
    AuthController::ProcessAuth(false);
    ASSERT_EQ(server.TakeSent<PbBase::ReqAuth>(Command::Req_Auth).size(), 1u);
    TakeSent();
    QZEntry::Tcp->Close();
    Step(60);

    const auto sent = TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["name"], "SwitchRoomHeader");
    EXPECT_EQ(sent[0]["data"]["visible"], true);
    EXPECT_FALSE(FindActive("LabContent"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("AuthController.Resp = null")));
}

/// The popup explains the paid reroll whether the server refused it or never answered.
TEST_F(LudoLostReply, ALostRerollOpensTheRerollPopup)
{
    GameController::SendGameReroll();
    Step();
    ASSERT_FALSE(FindActive("P_UIRerollTip(Clone)"));
    QZEntry::Tcp->StopAll();
    Step();
    EXPECT_TRUE(FindActive("P_UIRerollTip(Clone)"));
}

} // namespace
} // namespace Ludo
