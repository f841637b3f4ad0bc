/*
 * Plays the skin shop through its cards and buttons, with the test serving the server's replies.
 * Opening asks for the skins, serves a wardrobe and a catalogue, and shows the screen; taps then
 * lead to buy or use requests that are read back from the server. Ownership, the skin in use and
 * the balances live in the controller and the session, so replies count even after the shop has
 * closed.
 */
#include "engine/text/Text.h"
#include "frame/GlobalData.h"
#include "frame/lang/LanguageMgr.h"
#include "frame/ui/UIMgr.h"
#include "ludo/room/RoomFixture.h"
#include "ludo/room/shop/UIGameShop.h"

#include <gmock/gmock.h>

namespace Ludo
{
namespace
{

using namespace Pb::Ludo;
using QZFrame::QZEntry;
using testing::ElementsAre;

// The entries are deliberately out of the order in which the cards are expected: in use, owned,
// then the two for sale. The checkerboard skin belongs to another tab and must not appear among
// the dice.
constexpr const char* Catalogue = R"(
    ShopSkinList { Id: 10004 SkinType: DiceSkin CurrencyType: DiamondType Price: 1999 }
    ShopSkinList { Id: 10003 SkinType: DiceSkin CurrencyType: GoldBean Price: 500 }
    ShopSkinList { Id: 10005 SkinType: DiceSkin CurrencyType: GoldBean Price: 1 }
    ShopSkinList { Id: 10006 SkinType: DiceSkin CurrencyType: GoldBean Price: 1 }
    ShopSkinList { Id: 30002 SkinType: CheckerboardSkin CurrencyType: GoldBean Price: 1 })";
constexpr const char* Wardrobe = R"(
    UserSkinList { Id: 10005 SkinType: DiceSkin }
    UserSkinList { Id: 10006 SkinType: DiceSkin InUse: true })";

class LudoShop : public RoomFixture
{
protected:
    // The request goes out before its reply is served, and the screen opens on data that is
    // already there. An empty wardrobe stands for a user who owns nothing.
    void Open(const std::string& wardrobe = Wardrobe)
    {
        ShopController::SendReqSkins();
        Serve<LudoRespSkinsInfo>(Command::Ludo_Resp_Skins_Info, "ErrCode: OK" + wardrobe + Catalogue);
        QZEntry::UI->OpenUI<UIGameShop>(QZFrame::UILayerType::Center);
        Step(30);
    }

    // The index is the place on the screen after sorting, not the order of the catalogue.
    static Engine::Object& Card(size_t index) { return FindActive("Viewport/Content")->Child(index).At("Widget"); }

    /// Of each card: the name, the price or "owned", "+" if it is in use and "*" if it is selected.
    static std::vector<std::string> Cards()
    {
        std::vector<std::string> cards;
        for (const Engine::Object& card : FindActive("Viewport/Content")->Children())
        {
            const auto has = [&](const std::string& part) { return card.At("Widget/" + part).IsActive(); };
            const auto text = [&](const std::string& part) {
                return card.At<Engine::Text>("Widget/" + part).GetText();
            };
            // Hidden children are passed over, so only cards on show are compared.
            if (card.IsActive())
                cards.push_back(text("NameText") + ' ' + (has("Price") ? text("Price/PriceText") : "owned") +
                                (has("HasImage") ? "+" : "") + (has("SelectBg") ? "*" : ""));
        }
        return cards;
    }

    size_t Purchases() { return server.TakeSent<LudoReqBuySkin>(Command::Ludo_Req_Buy_Skin).size(); }
    std::vector<uint32_t> Uses()
    {
        std::vector<uint32_t> ids;
        for (const auto& request : server.TakeSent<LudoReqUseSkin>(Command::Ludo_Req_Use_Skin))
            ids.push_back(request.skinid());
        return ids;
    }
};

TEST_F(LudoShop, SortsAndPricesTheCardsAndUsesOnlyAnOwnedSkinThatIsNotInUse)
{
    Session::Multiple = 2;
    Open();
    // Diamond prices are in hundredths and are multiplied: 1999 is 19.99, times 2 gives 39.98. The
    // gold bean price of 500 stays as it is.
    EXPECT_THAT(Cards(), ElementsAre("Royal owned+*", "Candy owned", "Neon 500", "Marble 39.98"));

    // Card 0 is in use, so tapping it asks for nothing. Card 2 isn't owned and brings up the buy
    // button, and card 1 is owned but idle, which gives the single use request for 10005.
    for (const size_t index : {0, 2, 1})
    {
        Tap(Card(index));
        EXPECT_EQ(FindActive("BuyBtn") != nullptr, index == 2);
    }
    EXPECT_THAT(Uses(), ElementsAre(10005));

    // With a game under way the new skin is accepted, but the toast says that it takes effect next
    // time.
    GameController::gameInfo.SetGameState(GsRoll);
    Serve<LudoRespUseSkin>(Command::Ludo_Resp_Use_Skin,
                           "ErrCode: OK UserSkinList { Id: 10005 SkinType: DiceSkin InUse: true }"
                           "UserSkinList { Id: 10006 SkinType: DiceSkin }");
    Step();
    EXPECT_THAT(Cards(), ElementsAre("Royal owned", "Candy owned+*", "Neon 500", "Marble 39.98"));
    EXPECT_EQ(TextAt("P_UIToast(Clone)/Widget/Text"), QZEntry::Lang->GetText("Take_Effect_Next"));

    // The skins sent here replace the owned ones: Neon becomes owned, while Royal and Candy show
    // their price of 1 again. Candy keeps its mark of being in use.
    Serve<LudoSyncSendProps>(Command::Ludo_Sync_Send_Props, "UserSkins { Id: 10003 SkinType: DiceSkin }");
    EXPECT_THAT(Cards(), ElementsAre("Royal 1", "Candy 1+*", "Neon owned", "Marble 39.98"));
}

TEST_F(LudoShop, TheExactPriceBuysAndLessIsRefusedInTheBrandsWords)
{
    using enum QZFrame::RunModeType;
    // Card 2 costs 500 gold beans and card 3 costs 19.99 diamonds. Each refused case falls just
    // short in the right currency and has plenty of the other, so a mix-up of currencies would
    // show. A null refusal means that the purchase goes out.
    const struct
    {
        QZFrame::RunModeType brand;
        size_t card;
        double diamond, goldBean;
        const char* refusal;
    } cases[] = {
        {Qazzo, 2, 999, 499, "MoneyNotEnongh"},
        {Qazzo, 3, 19.98, 999, "MoneyNotEnongh"},
        {Jovalo, 2, 999, 499, "GoldBeansNotEnough"},
        {Jovalo, 3, 19.98, 999, "DiamondsNotEnough"},
        {Jovalo, 2, 0, 500, nullptr},
        {Qazzo, 3, 19.99, 0, nullptr},
    };

    Open();
    for (const auto& each : cases)
    {
        SCOPED_TRACE(&each - cases);
        QZFrame::GlobalData::RunType = each.brand;
        Session::User.diamond = each.diamond;
        Session::User.goldBean = each.goldBean;
        Tap(Card(each.card));
        Tap("BuyBtn");
        Step();
        // No reply is ever served, so the skins stay unowned and the same cards can be tried again
        // in later cases.
        EXPECT_EQ(Purchases(), each.refusal ? 0u : 1u);
        if (each.refusal)
            EXPECT_EQ(TextAt("P_UIToast(Clone)/Widget/Text"), QZEntry::Lang->GetCommon(each.refusal));
        Step(70);
    }
}

TEST_F(LudoShop, ARefusalChangesNothingAndAnUnlistedSkinIsStillPutInUseAfterTheShopHasClosed)
{
    Session::User.goldBean = 500;
    Open();
    Tap(Card(2));
    Tap("BuyBtn");
    Serve<LudoRespBuySkin>(Command::Ludo_Resp_Buy_Skin, "ErrCode: GoldBeanNotEnough");
    Step();
    EXPECT_EQ(TextAt("P_UIToast(Clone)/Widget/Text"), QZEntry::Lang->GetErrorCode("GoldBeanNotEnough"));
    EXPECT_EQ(Session::User.goldBean, 500);
    EXPECT_FALSE(ShopController::HasOwnedSkin(10003));

    // The second purchase is still unanswered when the mask closes the shop. Its reply must
    // therefore be handled without the screen.
    Tap("BuyBtn");
    Tap("P_UIGameShop(Clone)/Mask");
    ASSERT_FALSE(FindActive("GoodsView"));
    Serve<LudoRespBuySkin>(Command::Ludo_Resp_Buy_Skin, "ErrCode: OK LudoUserSkin { Id: 10008 SkinType: DiceSkin }"
                                                        "Diamond { Low: 12345 Sign: true } GoldCoin: 3");
    // The new balances come from the reply: 12345 hundredths are 123.45 diamonds.
    EXPECT_EQ(Session::User.diamond, 123.45);
    EXPECT_EQ(Session::User.goldBean, 3);
    EXPECT_TRUE(ShopController::HasOwnedSkin(10008));
    // Skin 10008 isn't in the catalogue, yet buying it is followed by a request to use it without
    // another tap.
    EXPECT_THAT(Uses(), ElementsAre(10008));
}

TEST_F(LudoShop, WithNoSkinInUseTheCardsStillShowAndChargingDoesNothing)
{
    QZFrame::GlobalData::LangType = QZFrame::LanguageType::Arab;
    Open("");
    // Drops what opening the shop has sent to the host, so that the next check sees only the
    // effect of the charge button.
    TakeSent();
    Tap("ChargeBtn");
    EXPECT_TRUE(TakeSent().empty());

    Tap("BoardItem");
    // The board tab holds just skin 30002. Its card and the cell around it must have the same
    // size.
    EXPECT_EQ(Cards().size(), 1u);
    EXPECT_EQ(Card(0).Size(), Engine::Vec2(222, 422));
    EXPECT_EQ(Card(0).Parent()->Size(), Engine::Vec2(222, 422));
    EXPECT_EQ(Card(0).At("HasImage").LocalPosition(), Engine::Vec2(-93, -195));
}

} // namespace
} // namespace Ludo
