/*
 * Tests the server's connection layer through real client frames: login, kicking, framing, write
 * limits, bad input and the leaderboard query. A client starts out unauthenticated unless it is
 * built with a user and a game. The skins request serves as a probe, since it answers AuthFailed
 * without a session and OK with one. Traffic counters on the server show what the replies alone
 * cannot, such as frames that are queued but not yet written.
 */
#include "server/TestClient.h"

namespace Testing
{
namespace
{

using QZServer::HostToken;

TEST(Gateway, OnlyTheHeartbeatIsServedBeforeAuthentication)
{
    TestServer server;
    TestClient client(server);
    const auto pong = client.Call<PbBase::RespHeartBeat>(Command::Req_Heart_Beat);
    EXPECT_EQ(pong.msg(), "pong");
    // The server's clock runs in milliseconds, while the heartbeat carries whole seconds.
    EXPECT_EQ(pong.timestamp(), server.Now() / 1000);
    EXPECT_EQ(client.Ask(Command::Ludo_Req_Skins_Info), PbBase::AuthFailed);
}

TEST(Gateway, RefusesTokensThatTheHostDidNotSign)
{
    TestServer server;
    TestClient client(server);
    std::string otherId = HostToken(1);
    // Changes a single character after signing, so the signature no longer fits the text.
    otherId[9] = '2';
    // The last token is signed with the usual key but names user 0, which is refused as well.
    for (const std::string& token : {std::string(), std::string("1"), otherId, HostToken(1, "other key"), HostToken(0)})
        EXPECT_EQ(client.Authenticate(token, PbBase::Ludo), PbBase::TokenInvalid);
    // The token is good here and the game is what gets refused. The same connection can still log
    // in afterwards, so a refusal does not close it.
    EXPECT_EQ(client.Authenticate(HostToken(1), PbBase::Carrom), PbBase::GameUnExist);
    EXPECT_EQ(client.Authenticate(HostToken(1), PbBase::Ludo), PbBase::OK);
}

TEST(Gateway, ASecondLoginKicksTheFirstAndLeavesItsSocketOpen)
{
    TestServer server;
    // Held in an optional so that the test can close this connection at a chosen moment, while the
    // second stays open.
    auto first = std::make_optional<TestClient>(server, 1, PbBase::Ludo);
    TestClient second(server, 1, PbBase::Ludo);
    EXPECT_EQ(first->Await<PbBase::SyncKick>(Command::Sync_Kick).code(), PbBase::RemoteLogin);
    EXPECT_EQ(first->Ask(Command::Ludo_Req_Skins_Info), PbBase::AuthFailed);

    // Closing the kicked connection must not end the session that replaced it. Logging in again on
    // the second one must not kick it either, hence no pending pushes.
    first.reset();
    EXPECT_EQ(second.Authenticate(HostToken(1), PbBase::Ludo), PbBase::OK);
    EXPECT_TRUE(second.Pending().empty());
}

TEST(Gateway, ReassemblesFramesHoweverTheyArrive)
{
    TestServer server;
    TestClient client(server);
    PbBase::ReqAuth auth;
    auth.set_token(HostToken(1));
    auth.set_packagetype(PbBase::Ludo);
    PbBase::ReqHeartBeat large;
    large.set_msg(std::string(20'000, 'x'));

    // Sent as inputs, so that no replies pile up.
    const std::string frame = TestClient::Frame(Command::Req_Auth, auth.SerializeAsString(), 1);
    // The large frame arrives together with the first byte of the next, so the server has to keep
    // that byte as the start of a new frame.
    client.SendBytes(TestClient::Frame(Command::Req_Heart_Beat, large.SerializeAsString(), 1) + frame[0]);
    for (const char byte : frame.substr(1))
    {
        // Polling before each byte lets the server read the previous one by itself, so the login
        // frame is spread over many reads.
        server.Poll();
        client.SendBytes({&byte, 1});
    }
    EXPECT_EQ(client.Ask(Command::Ludo_Req_Skins_Info), PbBase::OK);
    // The heartbeat, the login and the skins request make three received frames; only the last is
    // answered.
    EXPECT_EQ(server.GetTraffic().framesReceived, 3u);
    EXPECT_EQ(server.GetTraffic().framesSent, 1u);
}

TEST(Gateway, FramesBeyondTheLimitWaitWholeUntilItIsLifted)
{
    TestServer server;
    TestClient client(server, 1, PbBase::Ludo);
    const uint64_t before = server.GetTraffic().framesWritten;
    // The limit is an absolute count, not an allowance, so it is set from the current total.
    server.LimitFramesWritten(before + 2);

    const std::string ping = TestClient::Frame(Command::Req_Heart_Beat, PbBase::ReqHeartBeat().SerializeAsString());
    client.SendBytes(ping + ping + ping);
    for (int poll = 0; poll < 20; ++poll)
        server.Poll();
    // Three answers were sent but two written; the third waits in the queue. The polls before this
    // give it every chance to slip out.
    EXPECT_EQ(server.GetTraffic().framesSent, before + 3);
    EXPECT_EQ(server.GetTraffic().framesWritten, before + 2);

    // Each answer arrives whole, and none is lost.
    server.LimitFramesWritten(std::nullopt);
    EXPECT_EQ(client.Call<PbBase::RespHeartBeat>(Command::Req_Heart_Beat).msg(), "pong");
    for (int poll = 0; poll < 20; ++poll)
        server.Poll();
    EXPECT_EQ(server.GetTraffic().framesWritten, before + 4);
    EXPECT_EQ(server.GetTraffic().framesSent, before + 4);
}

TEST(Gateway, ABadFrameCostsOnlyItsSenderTheConnection)
{
    TestServer server;
    TestClient bystander(server, 1, PbBase::Ludo);
    for (const std::string& bytes : {std::string(17, '\xFF'), TestClient::Frame(Command::Req_Auth, "\x0A\x7F")})
    {
        TestClient offender(server, 2, PbBase::Ludo);
        offender.SendBytes(bytes);
        offender.AwaitClose();
    }
    EXPECT_EQ(bystander.Ask(Command::Ludo_Req_Skins_Info), PbBase::OK);
    // Both offenders are gone by now, and the bystander is the one connection left.
    EXPECT_EQ(server.GetTraffic().openConnections, 1u);
}

TEST(Gateway, TheLeaderboardPagesWithoutGaps)
{
    TestServer server;
    // Integer division makes ties: 118 and 119 both score 59, below the 60 of 120. The expected
    // order puts 118 ahead of 119.
    for (uint32_t userId = 101; userId <= 120; ++userId)
        server.AddScore(QZServer::GameKind::Ludo, userId, userId / 2);
    TestClient client(server, 1, PbBase::Ludo);
    const auto query = [&](uint32_t page, uint32_t pageSize) {
        PbBase::ReqQueryRank request;
        request.set_curpage(page);
        request.set_pagesize(pageSize);
        return client.Call<PbBase::RespQueryRank>(Command::Req_Query_Rank, request);
    };

    std::vector<uint32_t> order;
    // Twenty scorers and the asking user, who has no score and comes last, make 21 rows on three
    // pages. The fourth page adds no rows but still reports three.
    for (uint32_t page = 1; page <= 4; ++page)
    {
        const auto reply = query(page, 10);
        EXPECT_EQ(reply.totalpage(), 3u);
        EXPECT_EQ(reply.myrankdata().rank(), 21u);
        for (const auto& row : reply.rankdata())
        {
            order.push_back(row.uid());
            EXPECT_EQ(row.rank(), order.size());
        }
    }
    ASSERT_EQ(order.size(), 21u);
    EXPECT_EQ(std::vector(order.begin(), order.begin() + 3), (std::vector<uint32_t>{120, 118, 119}));
    // Page 0 with size 0 still yields ten rows, so zeros do not give an empty page.
    EXPECT_EQ(query(0, 0).rankdata_size(), 10);
}

} // namespace
} // namespace Testing
