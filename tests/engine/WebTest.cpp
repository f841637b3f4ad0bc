/*
 * Sends real HTTP requests to a local server and checks results, streaming, aborting and stalling.
 * Where timing or a broken reply matters, a scripted peer takes the server's place and the test
 * plays its side of the connection by hand. Most of the tests let the client finish its requests
 * before they read the outcome, while the last two watch a request that is still under way.
 */
#include "engine/web/WebClient.h"
#include "engine/web/WebRequest.h"
#include "support/EngineTest.h"
#include "support/ScriptedPeer.h"
#include "support/ScriptedWeb.h"

namespace
{

using namespace Engine;

class WebTest : public Testing::EngineTest
{
protected:
    WebTest()
    {
        web.Offer("/small", "0123456789");
        web.Offer("/large", large);
        web.Get("/moved", [](const auto&, auto& reply) { reply.set_redirect("/small"); });
        web.Get("/to-file", [](const auto&, auto& reply) { reply.set_redirect("file:///etc/hostname"); });
        web.Post("/echo", [](const auto& request, auto& reply) { reply.set_content(request.body, "text/plain"); });
        // The server starts after its routes are in place.
        web.Start();
    }

    static void Settle() { Use<WebClient>().Settle(); }

    /// More than the web thread may read ahead.
    const std::string large = std::string(20 << 20, 'x');
    // Declared after the large body, so it is destroyed first.
    Testing::ScriptedWeb web;
};

TEST_F(WebTest, TellsTheEndingsApart)
{
    Testing::ScriptedPeer deadPort;
    deadPort.StopListening();
    // The length is given because the text would otherwise end at its zero byte.
    const std::string binary("a\0b", 3);
    // Fields left out of a case are zero or empty: no status when no reply came, and no body. A
    // status can stand beside a failure, as when a reply of ten bytes breaks a limit of nine after
    // its 200 has arrived.
    const struct
    {
        WebOptions options;
        WebResult result;
        int status;
        std::string body;
    } cases[] = {
        {{.url = web.Url("/moved")}, WebResult::Success, 200, "0123456789"},
        {{.url = web.Url("/small"), .headers = {{"Range", "bytes=7-"}}}, WebResult::Success, 206, "789"},
        {{.url = web.Url("/echo"), .body = binary}, WebResult::Success, 200, binary},
        {{.url = web.Url("/missing")}, WebResult::StatusError, 404},
        {{.url = web.Url("/small"), .maxBytes = 9}, WebResult::ConnectionError, 200},
        {{.url = web.Url("/to-file")}, WebResult::ConnectionError, 302},
        {{.url = "file:///etc/hostname"}, WebResult::ConnectionError},
        {{.url = "http://127.0.0.1:" + std::to_string(deadPort.Port())}, WebResult::ConnectionError},
        {{.url = web.Url("/small"), .saveTo = dataFolder.Path() / "no/folder"}, WebResult::DataError, 200},
    };
    for (const auto& [options, result, status, body] : cases)
    {
        SCOPED_TRACE(options.url);
        const WebRequest request(options);
        Settle();
        EXPECT_EQ(request.Result(), result);
        EXPECT_EQ(request.Status(), status);
        EXPECT_EQ(request.Body(), body);
        EXPECT_EQ(request.Error().empty(), result == WebResult::Success);
    }
}

TEST_F(WebTest, StreamsWithoutKeepingAndSurvivesACallbackThatDropsTheRequest)
{
    size_t streamed = 0;
    int endings = 0;
    // A limit equal to the size must still let the body through. Returning true asks for more
    // data.
    const WebRequest whole({.url = web.Url("/large"),
                            .maxBytes = large.size(),
                            .onData = [&](std::string_view block) { return (streamed += block.size()) > 0; },
                            .onDone = [&] { ++endings; }});
    // An optional, so that the callback can refer to the request that holds it and end it from
    // inside.
    std::optional<WebRequest> dropped;
    dropped.emplace(WebOptions{.url = web.Url("/large"),
                               .onData =
                                   [&](std::string_view) {
                                       // Fails if another block is delivered after the request is
                                       // gone.
                                       EXPECT_TRUE(dropped);
                                       dropped.reset();
                                       return true;
                                   },
                               .onDone = [&] { ++endings; }});
    Settle();

    EXPECT_EQ(streamed, large.size());
    EXPECT_EQ(whole.Body(), "");
    EXPECT_FALSE(dropped);
    // Only the whole request reports its end; the dropped one stays silent.
    EXPECT_EQ(endings, 1);
}

TEST_F(WebTest, AnAbortedRequestLetsGoOfItsConnectionWithoutWaitingForAFrame)
{
    Testing::ScriptedPeer peer;
    WebRequest request({.url = "http://127.0.0.1:" + std::to_string(peer.Port()) + "/file"});
    peer.Accept();
    std::string head;
    // Reads single bytes up to the blank line that ends the head, so it does not wait for bytes
    // the client will not send.
    while (!head.ends_with("\r\n\r\n"))
    {
        const std::string byte = peer.Read(1);
        ASSERT_EQ(byte.size(), 1u) << head;
        head += byte;
    }

    request.Abort();
    // An empty read means that the connection was closed. No frame has run since the abort.
    EXPECT_EQ(peer.Read(1), "");
}

TEST_F(WebTest, AStalledDownloadFailsByTheFrameClockAndLeavesNoFile)
{
    Testing::ScriptedPeer peer;
    const auto file = dataFolder.Path() / "half";
    const WebRequest request(
        {.url = "http://127.0.0.1:" + std::to_string(peer.Port()), .stallSeconds = 1, .saveTo = file});
    peer.Accept();
    // Promises eight bytes and sends four, then falls silent.
    peer.Write("HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\nhalf");
    // Frames of zero length let data arrive without moving the clock that measures the stall.
    while (request.ReceivedBytes() < 4 && !request.IsDone())
        runtime->Frame(0);
    EXPECT_EQ(request.Progress(), 0.5f);

    // 55 frames stay below the limit of one second, and ten more pass it.
    Step(55);
    EXPECT_FALSE(request.IsDone());
    Step(10);
    EXPECT_EQ(request.Result(), WebResult::ConnectionError);
    EXPECT_FALSE(exists(file));
}

} // namespace
