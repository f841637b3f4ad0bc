/*
 * Runs the HTTP manager against a small local web server and a peer that never answers. Requests
 * are started first, then frames are pumped until replies, errors and pictures have arrived, and
 * what the callers heard is compared in order. The log is read as well, since retries show there
 * and passwords must not.
 */
#include "net/http/HttpMgr.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/web/WebClient.h"
#include "protocol/common/http.pb.h"
#include "support/ScriptedPeer.h"
#include "support/ScriptedWeb.h"
#include "support/frame/FrameTest.h"

#include <gmock/gmock.h>

namespace
{

using namespace QZFrame;
using namespace QZFrame::Http;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

/// The header of a PNG file, which is all that is read until it is drawn.
std::string Png(uint16_t side)
{
    const std::string size{0, 0, char(side >> 8), char(side)};
    // The lengths 16 and 9 are given because the literals contain zero bytes, at which a plain
    // conversion would stop. Width and height are the same four big-endian bytes.
    return std::string("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16) + size + size + std::string("\x08\x06\0\0\0\0\0\0\0", 9);
}

class HttpManager : public Testing::FrameTest
{
protected:
    HttpManager()
    {
        web.Offer("/10.png", Png(10));
        web.Offer("/20.png", Png(20));
        web.Offer("/huge.png", Png(30'000));
        web.Post("/garbage", [](const auto&, auto& reply) { reply.set_content("\xFF", "text/plain"); });
        // Sends the password back as the token, which proves that the request was encoded and the
        // reply decoded.
        web.Post("/login", [](const auto& request, auto& reply) {
            PbBase::ReqLogin login;
            login.ParseFromString(request.body);
            PbBase::RespLogin answer;
            answer.set_token(login.password());
            reply.set_content(answer.SerializeAsString(), "application/octet-stream");
        });
        const auto echoField = [](const auto& request, auto& reply) {
            reply.set_content(request.get_param_value("a b"), "text/plain");
        };
        web.Get("/form", echoField);
        web.Post("/form", echoField);
        web.Start();
    }

    // Settles the web client before each frame, so tests count frames instead of waiting for the
    // clock.
    void Pump(int frames = 10)
    {
        while (frames-- > 0)
        {
            Engine::Use<Engine::WebClient>().Settle();
            Step();
        }
    }

    // The path is taken by value because the coroutine goes on after the caller's argument has
    // gone. A failed exchange calls onError first and then arrives here as Cancelled, so it leaves
    // two entries.
    Engine::Task<> LogIn(std::string path)
    {
        PbBase::ReqLogin request;
        request.set_password("hush");
        try
        {
            const auto onError = [this](const std::string&) { heard.push_back("onError"); };
            heard.push_back((co_await http->Post<PbBase::RespLogin>(web.Url(path), request, onError)).token());
        }
        catch (const Engine::Cancelled& failure)
        {
            heard.push_back(failure.what());
        }
    }

    Engine::Ref<HttpMgr> http = QZEntry::Http;
    Testing::ScriptedWeb web;
    std::vector<std::string> heard;
    const CompleteCallback hearBody = [this](HttpTaskBase& task, const std::string&) {
        heard.push_back(task.GetWebRequest()->Body());
    };
    const ErrorCallback hearError = [this](const std::string& error, const std::string& tag) {
        heard.push_back(tag + error);
    };
};

TEST_F(HttpManager, ATypedExchangeGivesItsReplyOrCallsOnErrorAndThenFails)
{
    // The three exchanges are started without waiting for one another. A missing page and an
    // unreadable body both fail, and neither is tried again.
    LogIn("/login");
    LogIn("/missing");
    LogIn("/garbage");
    Pump();

    EXPECT_THAT(heard, ElementsAre("hush", "onError", "ReqLogin error", "onError", "ReqLogin error"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("/missing, ERROR = "), HasSubstr("RespLogin")));
    EXPECT_THAT(LogText(), Not(HasSubstr("hush")));
    EXPECT_THAT(LogText(), Not(HasSubstr("重试请求")));
}

TEST_F(HttpManager, FormFieldsAreEscaped)
{
    // The name holds a space and the value holds "&", "=" and "#", which would split or cut the
    // form if sent bare.
    for (const HttpType type : {HttpType::Get, HttpType::Post})
        http->Post(web.Url("/form"), Form{{"a b", "1&c=2#é"}}, type, "", hearBody);
    Pump();
    EXPECT_THAT(heard, ElementsAre("1&c=2#é", "1&c=2#é"));
}

TEST_F(HttpManager, ATimeOutIsTriedFiveTimes)
{
    const Testing::ScriptedPeer silent;
    http->Post("http://127.0.0.1:" + std::to_string(silent.Port()), "", "tag ", hearBody, hearError).TimeOut = 1;
    // Four tries of one second have passed by now and the caller has heard nothing. Only the end
    // of the fifth reports the error, once.
    Step(4 * 62);
    EXPECT_THAT(heard, SizeIs(0));
    Step(62);
    EXPECT_THAT(heard, ElementsAre("tag TimeOut"));
    EXPECT_THAT(LogText(), HasSubstr("--[HTTP 请求超时]--重试请求:4/5"));
}

TEST_F(HttpManager, OnlyTheLatestGoodDownloadFillsAnImageThatIsStillThere)
{
    auto& image = Engine::Object::Create("Head").Add<Engine::Image>();
    // Both downloads aim at one image, and the one asked for last must win whichever arrives
    // first.
    http->GetTexture(web.Url("/10.png"), image);
    http->GetTexture(web.Url("/20.png"), image);
    Pump(1);
    EXPECT_FALSE(image.GetSprite());
    Pump();
    EXPECT_EQ(image.GetSprite()->PixelWidth(), 20);

    // A header that claims 30,000 pixels a side is refused as a picture, and the image keeps the
    // 20-pixel one.
    http->GetTexture(web.Url("/huge.png"), image, "", hearBody, hearError);
    Pump();
    EXPECT_EQ(image.GetSprite()->PixelWidth(), 20);

    image.GetObject().Destroy();
    // The handle is taken before the next frame, after which the plain reference must no longer be
    // used. The download still completes and hands over its body, though there is no image left to
    // fill.
    const Engine::Ref<Engine::Image> gone = image;
    Step();
    http->GetTexture(web.Url("/10.png"), gone, "", hearBody, hearError);
    Pump();
    EXPECT_THAT(heard, ElementsAre(HasSubstr("not a picture"), Png(10)));
}

} // namespace
