/*
 * Checks the web side of a running server over real HTTP: game entry, accounts, bundle files,
 * pictures and the calls a separate host process makes. Each test starts its own server, so
 * accounts and wallets do not carry over. Some results are followed across to the other side, as
 * when a token from a web login authenticates a game connection.
 */
#include "server/TestClient.h"
#include "server/TestWeb.h"
#include "support/Folders.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Testing
{
namespace
{

TEST(WebService, EntryNeedsTheSecretAndAKnownGame)
{
    TestServer server({.passPhrase = "abc"});
    const auto enter = [&](const char* secret, const char* game) {
        PbBase::ReqEntry request;
        request.set_secret(secret);
        request.set_gametype(game);
        PbBase::RespEntry reply;
        EXPECT_TRUE(reply.ParseFromString(Post(server.EntryUrl(), request.SerializeAsString()).body));
        return reply;
    };
    // The secret is the MD5 of the pass phrase in hex. The phrase itself is refused further down.
    const char* md5OfAbc = "900150983cd24fb0d6963f7d28e17f72";

    for (const char* game : {"Ludo", "ludo", "Billiards", "billiards"})
    {
        const auto reply = enter(md5OfAbc, game);
        EXPECT_EQ(reply.errcode(), PbBase::OK);
        EXPECT_EQ(reply.tcpurl().host(), "127.0.0.1");
        EXPECT_EQ(reply.tcpurl().port(), server.GamePort());
    }
    EXPECT_EQ(enter(md5OfAbc, "carrom").errcode(), PbBase::GameUnExist);
    EXPECT_EQ(enter("abc", "ludo").errcode(), PbBase::EntryError);
    EXPECT_FALSE(enter("", "ludo").has_tcpurl());
    // These bytes announce a field of 127 bytes and then stop, so they cannot be parsed as a
    // message. That is an HTTP error, unlike a wrong secret, which gets a normal reply with an
    // error code.
    EXPECT_EQ(Post(server.EntryUrl(), "\x0A\x7F").status, 400);
}

TEST(WebService, AnAccountLogsInOnlyWithItsPassword)
{
    TestServer server;
    EXPECT_EQ(Register(server, "ann", "right"), PbBase::OK);
    EXPECT_EQ(Register(server, "ann", "other"), PbBase::RegisterAccountExit);
    // Nobody registered "tester" here: the server has this account from the start, and its name
    // cannot be taken over.
    EXPECT_EQ(Register(server, "tester", "other"), PbBase::RegisterAccountExit);
    EXPECT_EQ(Register(server, "bob", ""), PbBase::LoginAccountOrPasswordError);

    // The refused registration of "bob" must leave no account behind that an empty password would
    // open.
    for (const auto& [account, password] : {std::pair{"ann", "other"}, {"bob", ""}, {"", ""}, {"tester", "other"}})
    {
        const auto refused = LogIn(server, account, password);
        EXPECT_EQ(refused.errcode(), PbBase::LoginAccountOrPasswordError);
        EXPECT_EQ(refused.token(), "");
    }

    const auto login = LogIn(server, "ann", "right");
    EXPECT_EQ(login.nickname(), "annName");
    // Each login makes a new token. The first one is used after the second was issued, so a later
    // login must not cancel it.
    EXPECT_NE(login.token(), LogIn(server, "ann", "right").token());
    EXPECT_EQ(TestClient(server).Authenticate(login.token(), PbBase::Ludo), PbBase::OK);
    EXPECT_EQ(LogIn(server, "tester", "tester").errcode(), PbBase::OK);
}

TEST(WebService, ServesBundlesWithRangesAndNothingOutsideThem)
{
    const TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "bundles/Eng");
    std::ofstream(folder.Path() / "bundles/Eng/art") << "0123456789";
    // Lies beside the bundle folder, exactly where one step up from it would lead. The last two
    // requests try that step in plain and in percent-encoded form.
    std::ofstream(folder.Path() / "private") << "private";
    TestServer server({.bundleFolder = folder.Path() / "bundles"});
    const std::string url = server.BaseUrl() + "/bundles/";

    EXPECT_EQ(Get(url + "Eng/art").body, "0123456789");
    // Ten bytes from offset 7 leave "789", sent as partial content. Offset 20 lies past the end,
    // so that range cannot be satisfied.
    const WebReply tail = Get(url + "Eng/art", "bytes=7-");
    EXPECT_EQ(tail.status, 206);
    EXPECT_EQ(tail.body, "789");
    EXPECT_EQ(Get(url + "Eng/art", "bytes=20-").status, 416);
    EXPECT_EQ(Get(url + "../private").status, 404);
    EXPECT_EQ(Get(url + "%2e%2e/private").status, 404);
}

TEST(WebService, EveryUserHasAPicture)
{
    TestServer server;
    std::set<std::string> pictures{Get(server.BaseUrl() + "/icon.png!head150").body};
    for (uint32_t userId = 1; userId <= 12; ++userId)
        pictures.insert(Get(QZServer::ProfileOf(userId, server.EntryUrl()).avatarUrl).body);
    // The set drops duplicates, so 13 means that the icon and all 12 user pictures differ. Failed
    // fetches would show up too, as they share one empty body.
    EXPECT_EQ(pictures.size(), 13u);
    for (const std::string& picture : pictures)
        EXPECT_TRUE(picture.starts_with("\x89PNG"));
}

TEST(WebService, AHostInAnotherProcessGetsTokensAndWallets)
{
    TestServer server;
    server.SetWallet(2, {.diamonds = 1234, .goldBeans = 5});
    const auto list = nlohmann::json::parse(Get(server.BaseUrl() + "/mock/80/game.flutter.test").body);
    // Index 1 is the second user, with id 2 and seat 1: ids count from one and seats from zero. It
    // is the user whose wallet was set above.
    const auto& user = list.at("userList").at(1);
    EXPECT_EQ(user.at("userId"), 2);
    EXPECT_EQ(user.at("seatPos"), 1);

    const auto wallet = QZServer::FetchWallet(server.EntryUrl(), user.at("token"));
    ASSERT_TRUE(wallet);
    EXPECT_EQ(wallet->diamonds, 1234);
    EXPECT_EQ(wallet->goldBeans, 5);
    EXPECT_FALSE(QZServer::FetchWallet(server.EntryUrl(), "forged"));
}

TEST(WebService, RefusesAPortThatIsInUse)
{
    const TestServer first;
    const std::string url = first.BaseUrl();
    // The web port is whatever follows the last colon of the base address.
    const auto port = static_cast<uint16_t>(std::stoi(url.substr(url.rfind(':') + 1)));
    EXPECT_THROW(QZServer::Server({.port = port}), std::runtime_error);
    EXPECT_THROW(QZServer::Server({.gamePort = first.GamePort()}), std::runtime_error);
}

} // namespace
} // namespace Testing
