/*
 * Tests who may sit, start and close a Ludo room, and how skins are bought and used. Seats come
 * from two sources: users with a host token have them relayed, while users with their own account
 * take them by request and bots fill the rest. Several expectations read the server's room
 * description, because refused or ignored seat changes are not always visible in a reply.
 */
#include "server/LudoClient.h"
#include "server/TestWeb.h"

#include <gmock/gmock.h>

namespace Testing
{
namespace
{

using namespace Pb::Ludo;
using enum Command;
using nlohmann::json;
using testing::ElementsAre;

PbBase::ErrorCode TakeSeat(LudoClient& client, uint32_t seat)
{
    LudoReqTakeSeat request;
    // Seats count from 0, so 4 is the first invalid one.
    request.set_seatid(seat);
    return client.Ask(Ludo_Req_Take_Seat, request);
}

/// Buying and using take the same fields.
LudoReqBuySkin Skin(uint32_t id, LudoEnumSkinType type)
{
    LudoReqBuySkin request;
    request.set_skinid(id);
    request.set_skintype(type);
    return request;
}

TEST(LudoRoom, AHostedRoomTakesItsSeatsFromTheRelayAndOnlyTheLowestStarts)
{
    TestServer server;
    LudoClient first(server, 1), second(server, 2);
    // The second mention of user 1 is dropped, and user 2 comes fifth and so only watches. One
    // seated player is too few to start.
    first.RelaySeats({0, 1, 1, 0, 2});
    EXPECT_EQ(LudoRoomOf(server).at("seats"), json({0, 1, 0, 0}));
    EXPECT_EQ(first.Ask(Ludo_Req_Game_Start), PbBase::TablePlayerNotEnough);

    first.RelaySeats({0, 1, 0, 2});
    EXPECT_THAT(first.Pending(), ElementsAre(Ludo_Sync_Game_Info)) << "a room push would wipe the host's seats";
    EXPECT_EQ(second.Ask(Ludo_Req_Game_Start), PbBase::PlayerNoPermissionToStartGame);
    EXPECT_EQ(first.Ask(Ludo_Req_Game_Start), PbBase::OK);
    EXPECT_EQ(first.Ask(Ludo_Req_Game_Start), PbBase::LudoGameHasBegun);

    // A relay during the match changes nothing: the seats stay as they were at the start.
    second.RelaySeats({2, 1});
    EXPECT_EQ(LudoRoomOf(server).at("seats"), json({0, 1, 0, 2}));
}

TEST(LudoRoom, ABotOnTheLowestSeatStartsButAnAbsentPersonDoesNot)
{
    TestServer server;
    LudoClient client(server, 1);
    client.RelaySeats({2, 1});
    // User 2 holds the lowest seat but never connected, so nobody is entitled to start and the
    // match has to keep waiting.
    server.Advance(20'000);
    EXPECT_EQ(LudoRoomOf(server).at("playing"), false);

    // The bot now holds the lowest seat and starts without a request.
    client.RelaySeats({Bot, 2, 1});
    client.Forget();
    const auto start = client.AwaitInfo(Ludo_Sync_Game_Info);
    EXPECT_TRUE(start.ludoplayerinfolist(1).auto_().value()) << "nobody would roll for a user who never came";
    EXPECT_FALSE(start.ludoplayerinfolist(2).auto_().value());
}

TEST(LudoRoom, WithoutAHostBotsFillTheSeatsAndMakeRoomForPeople)
{
    TestServer server;
    const auto annLogin = NewAccount(server, "ann"), bobLogin = NewAccount(server, "bob");
    LudoClient ann(server, annLogin.token());
    ann.Forget();
    EXPECT_EQ(TakeSeat(ann, 4), PbBase::LudoSeatIDInvalid);
    EXPECT_EQ(TakeSeat(ann, 0), PbBase::OK);
    const auto seats = ann.Await<LudoSyncRoomInfo>(Ludo_Sync_Room_Info);
    ASSERT_EQ(seats.userinfo_size(), 4);
    EXPECT_EQ(seats.userinfo(0).nickname(), "annName");

    LudoClient bob(server, bobLogin.token());
    // A relay from a user without a host is ignored, so ann keeps seat 0 and bob's try for it
    // fails.
    bob.RelaySeats({bobLogin.userid()});
    EXPECT_EQ(TakeSeat(bob, 0), PbBase::LudoTargetSeatNotEmpty);
    EXPECT_EQ(TakeSeat(bob, 1), PbBase::OK);
    // Bob replaced the bot of seat 1. The others keep ids that follow their seats: Bot + 2 on seat
    // 2 and Bot + 3 on seat 3.
    EXPECT_EQ(LudoRoomOf(server).at("seats"), json({annLogin.userid(), bobLogin.userid(), Bot + 2, Bot + 3}));

    EXPECT_EQ(ann.Ask(Ludo_Req_Leave_Seat), PbBase::OK);
    EXPECT_EQ(bob.Ask(Ludo_Req_Game_Start), PbBase::OK);
    EXPECT_EQ(TakeSeat(ann, 0), PbBase::LudoGameHasBegun);
}

TEST(LudoRoom, ClosingTellsEverybodyAndAnAbandonedRoomGoesAway)
{
    TestServer server;
    {
        LudoClient first(server, 1), second(server, 2);
        first.Start({1, 2});
        second.Input(Ludo_Input_Close_Room, LudoInputCloseRoom());
        first.Await<LudoSyncCloseRoom>(Ludo_Sync_Close_Room);
        second.Await<LudoSyncCloseRoom>(Ludo_Sync_Close_Room);
        // The connection and login survive the closing; only the room is gone for this user.
        EXPECT_EQ(first.Ask(Ludo_Req_Roll), PbBase::LudoUserNotInRoom);
    }
    // The temporary client opens the room again and disconnects at the end of the statement,
    // leaving it abandoned.
    LudoClient(server, 1).RelaySeats({1});
    server.Advance(60'000);
    EXPECT_FALSE(LudoRoomOf(server).is_null());
    // The room outlives the first minute, so a short absence does not cost it, but is gone after
    // six in all.
    server.Advance(300'000);
    EXPECT_TRUE(LudoRoomOf(server).is_null());
}

TEST(LudoShop, BuyingChecksTheWalletAndTheSkinShowsFromTheNextMatch)
{
    TestServer server;
    server.SetWallet(1, {.diamonds = 3'000, .goldBeans = 499});
    LudoClient buyer(server, 1), other(server, 2);
    const auto shop = buyer.Call<LudoRespSkinsInfo>(Ludo_Req_Skins_Info);
    EXPECT_EQ(shop.shopskinlist_size(), 15);
    EXPECT_EQ(shop.userskinlist_size(), 3);
    buyer.Start({1, 2});

    EXPECT_EQ(buyer.Ask(Ludo_Req_Use_Skin, Skin(10005, DiceSkin)), PbBase::LudoHaveNotTheSkin);
    // The id exists, but under another type, and both have to match.
    EXPECT_EQ(buyer.Ask(Ludo_Req_Buy_Skin, Skin(10005, ChessSkin)), PbBase::LudoSkinNotExist);
    EXPECT_EQ(buyer.Ask(Ludo_Req_Buy_Skin, Skin(10002, DiceSkin)), PbBase::GoldBeanNotEnough);
    EXPECT_EQ(buyer.Ask(Ludo_Req_Buy_Skin, Skin(10006, DiceSkin)), PbBase::DiamondNotEnough);
    // The price is exactly the 3000 diamonds in the wallet, so a balance that just suffices is
    // accepted. The amount left is 0, which the printed message omits, and the beans are
    // untouched.
    const auto bought = buyer.Call<LudoRespBuySkin>(Ludo_Req_Buy_Skin, Skin(10005, DiceSkin));
    EXPECT_EQ(bought.ShortDebugString(),
              "ErrCode: OK LudoUserSkin { Id: 10005 SkinType: DiceSkin } Diamond { Sign: true } GoldCoin: 499");
    EXPECT_EQ(buyer.Ask(Ludo_Req_Buy_Skin, Skin(10005, DiceSkin)), PbBase::LudoAlreadyHaveTheSkin);

    const auto used = buyer.Call<LudoRespUseSkin>(Ludo_Req_Use_Skin, Skin(10005, DiceSkin));
    // Using a skin takes the one before it out of use.
    EXPECT_FALSE(used.userskinlist(0).inuse());
    EXPECT_TRUE(used.userskinlist(1).inuse());

    other.Ask(Ludo_Req_Quit_Room);
    // The match under way keeps the skin it started with, although another was chosen during it.
    EXPECT_EQ(buyer.AwaitInfo(Ludo_Sync_Game_End).ludoplayerinfolist(0).diceskinid().value(), 10001u);
    // This push follows the end and shows the table ready again, so the next start comes after it.
    buyer.AwaitInfo(Ludo_Sync_Game_Info);
    EXPECT_EQ(buyer.Start({1, Bot}).ludoplayerinfolist(0).diceskinid().value(), 10005u);
}

} // namespace
} // namespace Testing
