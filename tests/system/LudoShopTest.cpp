/*
 * Buys skins in the shop and tries to buy without enough money. The helpers open the shop from the
 * room and select a card by its picture; the tests then press the buttons and compare balance,
 * cards and host messages. The first test goes on into a match to see the skins worn, the second
 * repeats the refusals for two app brands, whose currency pictures differ.
 */
#include "system/LudoPlayer.h"

#include <gmock/gmock.h>

namespace Testing
{
namespace
{

using Json = nlohmann::json;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;

// Must be called in the room, before a match. The ASSERT macros return from the function they
// stand in, which therefore has to be void.
void OpenShop(Driver& client)
{
    ASSERT_TRUE(client.StepUntilShown("StartBtn"));
    client.Tap("ShopBtn");
    ASSERT_TRUE(client.StepUntilShown("GoodsView"));
    client.Step(20);
}

/// Selects the card that shows this picture.
void Choose(Driver& client, const char* tab, const std::string& picture)
{
    client.Tap(tab);
    LudoPlayer user(client);
    // The return leaves at the first matching card, so FAIL is reached only when none matched.
    for (const Json& icon : user.FindAll("GoodIcon"))
        if (icon.at("sprite") == picture)
            return user.TapAt(icon);
    FAIL() << "no card shows " << picture;
}

TEST(LudoShop, BoughtSkinsArePaidForAndWornInTheNextMatch)
{
    Driver client({"ludo", "--seed", "1"});
    OpenShop(client);
    EXPECT_EQ(client.SentNamed("SwitchFlutterLayer").back().at("data").at("visible"), false);
    EXPECT_EQ(client.TextOf("CurrencyText"), "9998");

    // The label follows the currency of the selected card. The dice cost 500 of the first, 9998 -
    // 500 = 9498; the pieces and the board are paid from another one, where the board takes 200,
    // from 9918.99 to 9718.99.
    const std::array<const char*, 3> purchases[] = {{"DiceItem", "T_Shop_Dice_10002", "9498"},
                                                    {"ChessItem", "T_Shop_Chess_20003", "9918.99"},
                                                    {"BoardItem", "T_Shop_Board_30003", "9718.99"}};
    for (const auto& [tab, picture, balance] : purchases)
    {
        SCOPED_TRACE(picture);
        Choose(client, tab, picture);
        client.Tap("BuyBtn");
        client.Step(6);
        EXPECT_EQ(client.TextOf("CurrencyText"), balance);
        EXPECT_FALSE(client.IsShown("BuyBtn"));
        client.Tap(tab); // Sorts the skin in use to the front.
        EXPECT_EQ(LudoPlayer(client).FindAll("GoodIcon").at(0).at("sprite"), picture);
    }

    client.Tap("Widget/Close");
    EXPECT_EQ(client.SentNamed("SwitchFlutterLayer").back().at("data").at("visible"), true);
    LudoPlayer user(client);
    user.StartMatch();
    ASSERT_TRUE(user.AwaitOwnTurn());
    // Collects what follows the last underscore: T_Shop_Dice_10002 gives 10002. A name without one
    // is kept whole, because npos + 1 is 0.
    std::set<std::string> skins;
    for (const Json& object : client.Tree())
        if (const std::string sprite = object.value("sprite", ""); !sprite.empty())
            skins.insert(sprite.substr(sprite.rfind('_') + 1));
    EXPECT_THAT(skins, testing::IsSupersetOf({"10002", "20003", "30003"}));
    EXPECT_THAT(skins, Not(Contains("30001")));
    EXPECT_THAT(client.Errors(), IsEmpty());
    EXPECT_EQ(client.Finish(), 0);
}

TEST(LudoShop, AnEmptyPurseLeadsToAToastAndToTheHostsPanelForThatCurrency)
{
    const std::array<const char*, 3> brands[] = {{"qazzo", "T_Shop_Coin", "T_Shop_Money"},
                                                 {"jovalo", "T_Shop_GoldBean", "T_Shop_Diamond"}};
    for (const auto& [brand, gold, diamond] : brands)
    {
        SCOPED_TRACE(brand);
        Driver client({"ludo", "--app", brand});
        ASSERT_TRUE(client.StepUntilShown("StartBtn"));
        // The purse must be set before the shop opens and shows it. Diamonds appear in hundredths,
        // so 250 reads 2.50.
        client.Request({{"do", "server"}, {"diamonds", 250}, {"goldBeans", 3}});
        OpenShop(client);

        const std::array<const char*, 4> offers[] = {{"T_Shop_Dice_10002", gold, "3", "OpenTaskCenter"},
                                                     {"T_Shop_Dice_10005", diamond, "2.50", "OpenChargePanel"}};
        for (const auto& [picture, currency, balance, hostPanel] : offers)
        {
            Choose(client, "DiceItem", picture);
            EXPECT_EQ(client.Find("Widget/Currency").at("sprite"), currency);
            EXPECT_EQ(client.TextOf("CurrencyText"), balance);
            client.Tap("BuyBtn");
            EXPECT_TRUE(client.StepUntilShown("P_UIToast(Clone)", 1));
            client.Tap("ChargeBtn");
            EXPECT_EQ(client.SentNamed(hostPanel).size(), 1u) << hostPanel;
            // The toast has to go before the next offer, or the next wait for one would be met by
            // the old toast.
            EXPECT_TRUE(client.StepUntilGone("P_UIToast(Clone)"));
        }
        EXPECT_EQ(client.Finish(), 0); // With the shop open.
    }
}

} // namespace
} // namespace Testing
