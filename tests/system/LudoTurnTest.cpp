/*
 * Stages single situations of a match by giving the server the seats, the places of the pieces and
 * the coming dice, then plays into them and checks screen, server and host messages. The fixture
 * holds the program under test, a player for it and, where a test needs one, a second program on
 * the same server. A test launches first, connects the second program if it has one, and then
 * acts; TearDown closes the first program.
 */
#include "system/LudoPlayer.h"

#include <gmock/gmock.h>

namespace Testing
{
namespace
{

using Json = nlohmann::json;
using testing::IsEmpty;

constexpr const char* Reroll = "Player0/Widget/Reroll";
constexpr const char* Toast = "P_UIToast(Clone)/Widget/Text";
constexpr const char* RerollPopup = "P_UIRerollTip(Clone)";
constexpr const char* PointButton = "P_Game_SelectPoint(Clone)";

/// Staged situations, in which user 1 has the first seat.
class LudoTurn : public testing::Test
{
protected:
    // Seats are user ids in seat order. The places apply to every player's four pieces, with -1
    // for the base and 56 for home, and the dice are rolled in the order given, whoever rolls. The
    // player keeps a reference to the client, so the client is made first.
    void Launch(const std::string& seats, const std::string& start, const std::string& dice)
    {
        client.emplace(std::vector<std::string>{"ludo", "--lang", "en", "--seed", "1", "--seats", seats, "--ludo-start",
                                                start, "--ludo-dice", dice});
        user.emplace(*client);
    }

    void StartAgainstBot(const std::string& start, const std::string& dice)
    {
        Launch("1,9001", start, dice);
        user->StartMatch();
        ASSERT_TRUE(user->AwaitOwnTurn());
    }

    /// Starts another program, which plays on the first one's server.
    void Connect(const std::string& userId, const std::string& seats)
    {
        const std::string entry = client->Request({{"do", "server"}}).at("entry");
        other.emplace(std::vector<std::string>{"ludo", "--entry", entry, "--user", userId, "--seats", seats});
    }

    /// Keeps the two programs' clocks together.
    bool StepBothUntil(const std::function<bool()>& condition)
    {
        // The second program is stepped inside the condition that the first one's StepUntil keeps
        // calling, so neither runs ahead. It moves before the question is put, which lets the
        // condition see its newest screen.
        return client->StepUntil([&] {
            other->Step(6);
            return condition();
        });
    }

    /// Taps the reroll button, and gives the toast with which that was refused.
    std::string RefusedReroll()
    {
        client->Tap(Reroll);
        client->Step(2);
        return client->TextOf(Toast);
    }

    // Uses the client unasked, so every test has to call Launch, directly or through
    // StartAgainstBot. The second program is not checked here.
    void TearDown() override
    {
        EXPECT_THAT(client->Errors(), IsEmpty());
        EXPECT_EQ(client->Finish(), 0);
    }

    // Members are destroyed in reverse order, so the player goes before the client it refers to.
    std::optional<Driver> client;
    std::optional<Driver> other;
    std::optional<LudoPlayer> user;
};

TEST_F(LudoTurn, RerollsAreBoughtUntilTheTurnsAndThenTheMatchsAreUsedUp)
{
    // Nobody ever leaves the base.
    StartAgainstBot("-1,-1,-1,-1", "1,2,3,5,1,2,3,5,1,2,3,5,1,2,3,5,1,2,3,5");
    const int diamonds = client->Request({{"do", "server"}}).at("diamonds");
    EXPECT_EQ(client->TextOf("PointText"), "3");
    for (int turn = 1; turn <= 5; ++turn)
    {
        ASSERT_TRUE(user->AwaitOwnTurn());
        user->Roll();
        // A turn uses four dice: our 1, the rerolls 2 and 3, and the bot's 5. No 6 is among them,
        // so the pieces stay in the base and the pattern holds for all five turns.
        for (const std::string face : {"DicePoint2_10001", "DicePoint3_10001"})
        {
            client->Step(60);
            client->Tap(Reroll);
            client->Step(55);
            EXPECT_EQ(client->Find("Player0/Widget/Roll/RollBtn").at("sprite"), face);
        }
        EXPECT_TRUE(client->IsShown("CannotReroll"));
        // Two rerolls a turn make ten after the fifth, which is the match's limit too; its message
        // then takes precedence over the turn's.
        EXPECT_EQ(RefusedReroll(), turn < 5 ? "No rerolls left this turn" : "No rerolls left this match");
    }
    // The price rises from 300 to 500 and then stays at 800, 7200 for the ten. The refused taps
    // cost nothing.
    EXPECT_EQ(client->Request({{"do", "server"}}).at("diamonds"), diamonds - 300 - 500 - 8 * 800);
}

TEST_F(LudoTurn, ARerollNeedsMoneyAndARollAndItsOfferCanBeSwitchedOff)
{
    Launch("1,9001", "10,-1,-1,-1", "1,2,3");
    client->Request({{"do", "server"}, {"diamonds", 300}});
    user->StartMatch();
    ASSERT_TRUE(user->AwaitOwnTurn());

    // There is no roll to replace yet, so the server refuses.
    client->Tap(Reroll);
    ASSERT_TRUE(client->StepUntilShown(RerollPopup, 1));
    client->Step(20);
    // The first tap switches the offer off and the second on again, so it is left on for the rest
    // of the test.
    for (const std::string title : {"Rerolls off", "Reroll"})
    {
        client->Tap("Widget/Toggle");
        client->Step(3);
        EXPECT_EQ(client->TextOf("Widget/Title"), title);
        EXPECT_EQ(client->IsShown("Toggle/Checkmark"), title == "Reroll");
        EXPECT_EQ(client->Find("RerollBg").at("sprite") == "T_Game_RerollEnableBg", title == "Reroll");
    }
    client->Tap("Widget/Close");
    ASSERT_TRUE(client->StepUntilGone(RerollPopup, 1));

    // The balance is just enough for one, which is bought with the pieces already marked.
    user->Roll();
    ASSERT_TRUE(client->StepUntilShown("FlickerImage", 2));
    client->Tap(Reroll);
    client->Step(3);
    ASSERT_TRUE(user->AwaitPrompt());
    // The new 2 replaces the 1 and is not added to it.
    EXPECT_EQ(user->Room().at("points"), Json::array({2}));
    EXPECT_EQ(RefusedReroll(), "Your balance is too low");

    // In somebody else's turn the button only explains itself.
    user->Play(2);
    client->Tap(Reroll);
    EXPECT_TRUE(client->IsShown(RerollPopup));
}

TEST_F(LudoTurn, APieceWithAChoiceOfPointsAsksWhichToSpend)
{
    // The 3 captures on cell 14, where the bot's second piece stands.
    StartAgainstBot("11,1,56,56", "6,6,3");
    // Three rolls, since each 6 earns another one. The points are collected and spent afterwards.
    user->Play(3);
    ASSERT_TRUE(user->AwaitPrompt());

    user->TapMarkedPiece(0);
    client->Step(12);
    // A tap elsewhere closes the choice and spends nothing, so all three points are still there.
    client->Tap("Player0/Widget/Head");
    EXPECT_FALSE(client->IsShown(PointButton));
    EXPECT_EQ(user->Room().at("points"), Json::array({6, 6, 3}));

    user->TapMarkedPiece(0);
    client->Step(12);
    const Json labels = user->FindAll(std::string(PointButton) + "/Point");
    // Three points but two buttons: the two sixes share one.
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].at("text"), "3");
    user->TapAt(labels[0]);
    ASSERT_TRUE(client->StepUntilGone(PointButton, 1));
    client->Step(3);
    ASSERT_TRUE(user->AwaitPrompt());
    EXPECT_EQ(user->Room().at("points"), Json::array({6, 6}));
    // Our piece goes from 11 to 14. The bot counts its places from 13 cells further on, so its
    // piece at 1 stands on that same cell and is sent back to the base.
    EXPECT_EQ(user->Room().at("players")[1].at("pieces")[1].at("type"), "BornArea");
    EXPECT_TRUE(user->BoardAgreesWithServer());
}

TEST_F(LudoTurn, ATapAnywhereCancelsTheAutoPlayOfATimeOut)
{
    StartAgainstBot("-1,-1,-1,-1", "1,1,1");
    ASSERT_TRUE(client->StepUntilShown("State/Auto", 20));
    EXPECT_TRUE(client->IsShown("TipAuto"));
    EXPECT_THAT(client->sounds, testing::Contains("A_Game_TimeDown"));

    // Auto play is a toggle: a second tap, before the reply, must not bring it back.
    client->Tap("Widget/BoardBg");
    client->Tap("Widget/BoardBg");
    client->Step(3);
    EXPECT_FALSE(client->IsShown("State/Auto") || client->IsShown("TipAuto"));

    ASSERT_TRUE(user->AwaitOwnTurn());
    // Long enough for auto play to have rolled for us, were it still on.
    client->Step(5 * 60);
    EXPECT_EQ(user->Room().at("operation"), "Roll");
    EXPECT_TRUE(client->IsShown("Player0/Widget/Arrow"));
}

TEST_F(LudoTurn, AQuittersPiecesFlyHomeAndTheRestPlayOn)
{
    Launch("1,2,9001", "4,20,52,-1", "2");
    ASSERT_TRUE(client->StepUntilShown("StartBtn"));
    Connect("2", "1,2,9001");
    // The second user must be in the room before Start is pressed, and both must show the board
    // before play begins.
    ASSERT_TRUE(StepBothUntil([&] { return other->IsShown("P_UIWait(Clone)"); }));
    user->StartMatch();
    ASSERT_TRUE(StepBothUntil([&] { return other->IsShown("ChessArea"); }));
    // The one prompt is our roll. The 2 fits more than one piece, so the next prompt is our
    // choice.
    user->Play(1);
    ASSERT_TRUE(user->AwaitPrompt());

    // It happens while we are choosing, which we can still do afterwards.
    other->Host(R"({"name":"SyncQuitRoom","data":{}})");
    other->Step(2);
    ASSERT_TRUE(client->StepUntilShown("Player1/Widget/Head/State/QuitIcon", 10));
    client->Step(60);
    EXPECT_EQ(user->Room().at("players")[1].at("pieces")[0].at("type"), "BornArea");
    user->Play(6);
}

TEST_F(LudoTurn, ASecondLoginKicksTheFirstAndTakesOverItsMatch)
{
    StartAgainstBot("4,20,52,-1", "2");
    Connect("1", "1,9001");
    ASSERT_TRUE(StepBothUntil([&] { return client->IsShown("BtnYes") && other->IsShown("Player0/Widget/Arrow"); }));
    // Two players with four pieces each: the newcomer shows the running match in full.
    EXPECT_EQ(LudoPlayer(*other).FindAll("ChessIcon").size(), 8u);

    client->Step(30);
    client->Tap("BtnYes");
    ASSERT_EQ(client->SentNamed("QuitRoom").size(), 1u);
    EXPECT_EQ(client->SentNamed("QuitRoom")[0].at("data").at("type"), "RemoteLogin");
}

TEST_F(LudoTurn, ARivalIsFollowedFromTheResultList)
{
    StartAgainstBot("55,56,56,56", "1");
    client->Tap("Player1/Widget/Head");
    EXPECT_EQ(client->SentNamed("TapSeat").at(0).at("data").at("pos"), 1);
    // Our piece is one step from home and the first die is a 1, so the match ends at once.
    user->Play();
    ASSERT_TRUE(client->StepUntilShown("FollowBtn"));
    client->Step(30);
    // Two players are listed but just the rival can be followed, not we ourselves.
    EXPECT_EQ(user->FindAll("FollowBtn").size(), 1u);
    EXPECT_EQ(client->SentNamed("SwitchFlutterLayer").back().at("data").at("visible"), false);

    client->Tap("FollowBtn");
    ASSERT_TRUE(client->StepUntilShown("HasFollow", 1));
    EXPECT_FALSE(client->IsShown("FollowBtn"));
    EXPECT_EQ(client->SentNamed("FollowClick").at(0).at("data").at("userId"), 9001);

    client->Tap("Foot/Close");
    client->Step();
    EXPECT_EQ(client->SentNamed("SwitchFlutterLayer").back().at("data").at("visible"), true);
}

} // namespace
} // namespace Testing
