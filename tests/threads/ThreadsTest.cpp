// The parts of the module and the server that have threads of their own, worked hard. `./dev test` runs these under
// ThreadSanitizer.

#include "engine/core/Log.h"
#include "engine/core/WorkerPool.h"
#include "engine/render/SphereShading.h"
#include "engine/web/WebThread.h"
#include "frame/log/QZLog.h"
#include "net/socket/FrameInbox.h"
#include "net/socket/TcpConnection.h"
#include "net/tcp/NanoNet.h"
#include "protocol/common/http.pb.h"
#include "qzserver/users/Users.h"
#include "qzserver/web/WebService.h"
#include "support/ScriptedPeer.h"

#include <gtest/gtest.h>
#include <httplib.h>

namespace
{

using namespace QZFrame;

TEST(Threads, ConnectingSendingAndClosingInALoop)
{
    constexpr int Rounds = 300;
    constexpr int FramesARound = 20;
    Engine::Log::SetSink([](auto, auto) {});
    const NanoMessage message{PbBase::Command::Req_Auth, MessageType::Req, 1, std::string(1000, 'x')};
    const size_t frameSize = NanoNet::EnCode(message).size();

    // It echoes. In every third round it hangs up first; in the others the client does.
    Testing::ScriptedPeer peer;
    const std::jthread echo([&] {
        for (int round = 0; round < Rounds; ++round)
        {
            peer.Accept();
            for (int frames = 0; round % 3 != 0 || frames < FramesARound / 2; ++frames)
            {
                const std::string frame = peer.Read(frameSize);
                if (frame.empty())
                    break;
                peer.Write(frame);
            }
            peer.HangUp();
        }
    });

    FrameInbox<NanoMessage> inbox;
    for (int round = 0; round < Rounds; ++round)
    {
        TcpConnection connection("127.0.0.1", peer.Port(), [&](ByteBuffer& buffer) {
            inbox.Fill([&] { return NanoNet::DeCode(buffer, frameSize); });
        });
        connection.Settle();
        for (int i = 0; i < FramesARound; ++i)
            connection.Send(NanoNet::EnCode(message));
        NanoNet::IgnoreCmdAry.Add(PbBase::Command(1000 + round));
        QZLog::EnableLog = round % 2 == 0;

        // Wait for the peer's close, wait for the echoes, or close with everything still on its way.
        size_t echoed = 0;
        while (round % 3 == 0 ? !connection.TakeReport().ended : round % 3 == 1 && echoed < FramesARound)
        {
            for (const NanoMessage& frame : inbox.TakeAll())
                echoed += frame.RawData == message.RawData;
            std::this_thread::yield();
        }
    }
    Engine::Log::SetSink(nullptr);
}

TEST(Threads, StartingReadingAndCancellingWebTransfers)
{
    using namespace std::chrono_literals;
    Testing::ScriptedPeer peer;
    Engine::WebThread web;
    for (int round = 0; round < 50; ++round)
    {
        const auto id = web.Start({.url = "http://127.0.0.1:" + std::to_string(peer.Port())});
        peer.Accept();
        peer.Write("HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\nhalf");
        do
            ASSERT_TRUE(web.WaitForNews(60s));
        while (!web.TakeNews().contains(id));
        web.Cancel(id);
        peer.Read(10'000); // The request, up to the close that the cancel causes.
    }
}

TEST(Threads, TheServersWebThreadsShareItsUsersWithTheGames)
{
    const QZServer::Options options;
    QZServer::Users users(options);
    const QZServer::WebService web(options, users, 1);

    // Each registers and logs in over HTTP, and then does what a game would do with the token.
    const auto visit = [&](const std::string& account) {
        httplib::Client client(web.BaseUrl());
        client.set_read_timeout(60);
        PbBase::ReqRegister request; // Its first fields are those of a login.
        request.set_account(account);
        request.set_password("password");
        client.Post("/Register", request.SerializeAsString(), "a/b");
        const auto answer = client.Post("/Login", request.SerializeAsString(), "a/b");

        PbBase::RespLogin login;
        ASSERT_TRUE(answer && login.ParseFromString(answer->body));
        EXPECT_TRUE(users.Identify(login.token()));
        EXPECT_EQ(users.Pay(login.userid(), PbBase::GoldBean, 1), PbBase::OK);
        EXPECT_TRUE(client.Get("/wallet", {{"Authorization", login.token()}}));
    };
    // One goes ahead alone: the sanitizer cannot see how the system libraries guard their first-use statics.
    visit("first");
    std::vector<std::jthread> visitors;
    for (int i = 0; i < 8; ++i)
        visitors.emplace_back(visit, "user" + std::to_string(i));
}

TEST(Threads, BallsPaintedOnAPoolMatchThoseOfTheMainThreadAndNoneIsLost)
{
    using namespace Engine;
    Bitmap map(64, 32);
    for (int y = 0; y < map.Height(); ++y)
        for (int x = 0; x < map.Width(); ++x)
            map.At(x, y) = {static_cast<uint8_t>(4 * x), static_cast<uint8_t>(8 * y), 90, 255};
    const auto shared = std::make_shared<const Bitmap>(map);
    const auto lighting = LightingFor(40);
    const auto paint = [lighting, shared](int turn) {
        Bitmap picture(40, 40);
        ShadeSphere(*lighting, *shared, Orientation::FromEuler({7.0f * turn, 3.0f * turn, 0}), picture);
        return picture;
    };

    std::vector<std::shared_future<Bitmap>> paintings;
    {
        WorkerPool pool(3);
        for (int turn = 0; turn < 48; ++turn)
            paintings.push_back(pool.Run<Bitmap>([paint, turn] { return paint(turn); }));
        paintings.push_back(pool.Run<Bitmap>([]() -> Bitmap { throw std::runtime_error("no room"); }));
        // Leaving the pool with work still queued finishes it.
    }
    for (int turn = 0; turn < 48; ++turn)
    {
        const Bitmap expected = paint(turn);
        const Bitmap& painted = paintings[turn].get();
        ASSERT_TRUE(std::equal(expected.Data(), expected.Data() + 40 * 40, painted.Data())) << "turn " << turn;
    }
    EXPECT_THROW(paintings.back().get(), std::runtime_error);
}

} // namespace
