/*
 * Runs the whole start-up of a game, from the host's base info through the Entry request and the
 * TCP connect to the login, against a real server object in the same process. The fixture also
 * plays the host: it answers requests and records traces, progress texts and quit reasons as they
 * change. Tests then pause the app, silence or remove the server, or end the run, and check that
 * it reconnects, gives up or stays down as it should. Time is counted in frames, and the server
 * acts only when it is polled.
 */
#include "engine/content/ComponentRegistry.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/web/WebClient.h"
#include "frame/FrameMsg.h"
#include "frame/entry/EntryBase.h"
#include "frame/event/EventMgr.h"
#include "frame/lang/LanguageMgr.h"
#include "host/VexaToFlutterManager.h"
#include "net/tcp/NanoTcp.h"
#include "protocol/common/enum.pb.h"
#include "protocol/common/http.pb.h"
#include "qzserver/Server.h"
#include "support/ScriptedPeer.h"
#include "support/ScriptedWeb.h"
#include "support/frame/HostedTest.h"

#include <gmock/gmock.h>

namespace
{

using namespace QZFrame;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* Spinner = "P_QZTcpRelinkLoading(Clone)";

/// The least that a game has to be. It notes what the base calls.
class MinimalEntry : public EntryBase
{
public:
    std::vector<std::string> calls;

private:
    void OnInit() override
    {
        calls.push_back("init");
        // The info can be null, in which case the entry is requested with the defaults in _info.
        RequestBaseInfo([this](const Flutter::FlutterBaseInfo* info) {
            if (info)
                _info = *info;
            ReqEntry();
        });
    }
    void ReqEntry() override { PostEntry({.gameType = "Ludo", .isDev = _info.env == "2", .lan = "en"}); }
    // A run without a host has no token to log in with, so its chain stops at the connect.
    void OnTcpConnected() override
    {
        calls.push_back("connected");
        if (QZEntry::IsFlutter())
            LogIn(false);
    }
    void OnRelinkConnect() override
    {
        calls.push_back("relinked");
        LogIn(true);
    }
    void OnDispose() override {}
    void OnShow() override { calls.push_back("show"); }
    void OnHide() override { calls.push_back("hide"); }
    void OnFlutterUserInfoHandler(const Flutter::FlutterUserInfo&) override {}

    // Used for the first login and for relinks, which differ only in the flag. "enter" is noted
    // only when the outcome lets the user into the room, so a refused login leaves no trace in
    // calls.
    Engine::Task<> LogIn(bool isRelink)
    {
        if (co_await Authenticate({PbBase::Ludo, _info.token, _info.roomId, "1", isRelink}) == AuthOutcome::EnterRoom)
            calls.push_back("enter");
    }

    Flutter::FlutterBaseInfo _info;
};

class StartUpChain : public Testing::HostedTest
{
protected:
    /// The run ends in order while the server is still there.
    ~StartUpChain() override { runtime.reset(); }

    static void Set(const char* name, const std::string& value) { Engine::Use<Engine::Settings>().Set(name, value); }

    // Both settings get the address, so the entry finds it with or without a host. They must be
    // set before the entry is added, since that starts the chain, and Watch then catches what
    // happens before the first frame.
    void Start(const std::string& entryUrl)
    {
        Set("QZEntry", entryUrl);
        Set("LocalEntry", entryUrl);
        entry = Engine::Object::Create("Game").Add<MinimalEntry>();
        Watch();
    }
    void Start() { Start(server->EntryUrl()); }

    // Within one frame the client and the server take turns until the server has nothing left to
    // do, so an exchange doesn't depend on real time. With serverAnswers off the server isn't
    // polled, but its sockets stay open.
    void Run(int frames)
    {
        while (frames-- > 0)
        {
            Engine::Use<Engine::WebClient>().Settle();
            do
                QZEntry::Tcp->Settle();
            while (server && serverAnswers && server->Poll());
            Step();
            Watch();
        }
    }

    /// Plays the host, and notes the traces, the bar and the quit reasons as they change.
    void Watch()
    {
        for (const Json& sent : TakeSent())
        {
            // The reply carries the id of the request it answers. The token is read at this
            // moment, so a test that wants another one must change it before Start.
            if (sent["name"] == "GetBaseInfo")
                runtime->Post("VexaMessageManager", "onFlutterMessage",
                              Json{{"id", sent["id"]}, {"data", BaseInfo(token)}}.dump());
            else if (sent["name"] == "TraceVexaEvent")
                seen.push_back(sent["data"]["vexa_event_type"]);
            else if (sent["name"] == "QuitRoom")
                quitReasons.push_back(sent["data"]["type"]);
        }
        // Noted only on a change, so a text that stays for many frames gives one entry.
        if (const std::string now = TextAt("LabProgress"); now != bar)
            seen.push_back(bar = now);
    }

    // Watches right after the tap, so a quit reason that the button sends is recorded without
    // another frame.
    void Answer(const std::string& text, const char* button)
    {
        EXPECT_EQ(TextAt("LabContent"), text);
        Tap(button);
        Watch();
    }
    static std::string Common(const char* key) { return QZEntry::Lang->GetCommon(key); }

    /// An Entry service that gives one fixed reply.
    std::string EntryAnswering(const PbBase::RespEntry& reply)
    {
        // The reply is turned into bytes here and captured by value, so later changes to the
        // message have no effect. This also starts the web server, whose other paths then answer
        // with 404.
        web.Post("/Entry", [body = reply.SerializeAsString()](auto&, auto& out) { out.set_content(body, "a/b"); });
        web.Start();
        return web.Url("/Entry");
    }

    // Optional so that a test can remove it: resetting it leaves a port where connecting fails,
    // unlike a server that is merely silent.
    std::optional<QZServer::Server> server{std::in_place};
    Testing::ScriptedWeb web;
    bool serverAnswers = true;
    std::string token = QZServer::HostToken(7);
    Engine::Ref<MinimalEntry> entry;
    std::vector<std::string> seen;
    std::string bar;
    std::vector<std::string> quitReasons;
};

TEST_F(StartUpChain, RunsInOrderStaysAliveAndQuitsOnce)
{
    Start();
    // Far longer than the start itself needs. A drop or restart in the idle time would add to the
    // lists below.
    Run(40 * 60);
    EXPECT_THAT(seen, ElementsAre("1%", "GetBaseInfo", "RespEntry", "LoadedAB", "80%", "TcpConnected", "90%", "AuthOk",
                                  "100%"));
    EXPECT_THAT(entry->calls, ElementsAre("init", "connected", "enter"));
    EXPECT_FALSE(FindActive("LabContent"));
    EXPECT_THAT(LogText(), testing::Not(HasSubstr(token)));

    // Ending the runtime sends the last message, and it must be the only one.
    runtime.reset();
    const auto last = TakeSent();
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last[0]["data"]["type"], "ApplicationQuit");
}

TEST_F(StartUpChain, WithoutAHostTheBarEndsAtTheConnectAndNothingIsSent)
{
    GlobalData::RunType = RunModeType::Local;
    Start();
    Run(10);
    // One loaded of four shows as 40%, not 25%, and the bar follows even after it has reached
    // 100%.
    EventMgr::Emit(FrameMsg::AssetBundleLoadProgress, 1, 4);
    // Without a host the quit has nobody to go to, so no reason may be recorded.
    EventMgr::Emit(FrameMsg::Quit);
    Watch();
    EXPECT_THAT(seen, ElementsAre("1%", "99%", "100%", "40%"));
    EXPECT_THAT(quitReasons, IsEmpty());
}

/// The parameter is how many frames of the chain have run when the app goes to the background.
class Pausing : public StartUpChain, public testing::WithParamInterface<int>
{
};

TEST_P(Pausing, EndsInExactlyOneConnection)
{
    Start();
    Run(GetParam());
    // "init" is noted first, so a second entry means that the connection had been made before the
    // pause.
    const bool hadConnected = entry->calls.size() > 1;
    entry->calls.clear();
    runtime->SetPaused(true);
    runtime->SetPaused(false);
    Run(10 * 60);

    // A run that was connected only relinks and logs in again. One that was still starting begins
    // again from "init".
    if (hadConnected)
        EXPECT_THAT(entry->calls, ElementsAre("hide", "show", "relinked", "enter"));
    else
        EXPECT_THAT(entry->calls, ElementsAre("hide", "init", "connected", "enter"));
    // A relink doesn't send this trace again, so the count is 1 on both paths.
    EXPECT_EQ(std::ranges::count(seen, "TcpConnected"), 1);
    EXPECT_EQ(server->GetTraffic().openConnections, 1u);
    EXPECT_FALSE(FindActive("LabContent") || FindActive(Spinner));
    EXPECT_THAT(TakeErrors(), Each(HasSubstr("HeartBeat Resp = null")));
}

// 0 pauses before any frame has run, and the others stop the chain a little further along.
INSTANTIATE_TEST_SUITE_P(AtEachStep, Pausing, testing::Values(0, 1, 2, 3, 10));

TEST_F(StartUpChain, ASilentServerLeadsToThePromptAndCancelQuits)
{
    Start();
    Run(60);
    // The socket stays open, so only the missing answers can tell the client that something is
    // wrong.
    serverAnswers = false;
    Run(28 * 60);
    // The prompt must not show after 1,680 silent frames but must be there after 1,800.
    EXPECT_FALSE(FindActive("LabContent"));
    Run(2 * 60);
    Answer(Common("CheckNetwork"), "BtnNo");
    EXPECT_THAT(quitReasons, ElementsAre("FrameQuitEvent"));
    EXPECT_EQ(TakeErrors().size(), 6u);
}

TEST_F(StartUpChain, AClosedSocketIsRelinkedAndADeadPortGivenUpAfterSixteenAttempts)
{
    Start();
    Run(60);
    // The connections are closed while the server goes on listening, so the relink succeeds and
    // logs in without a new "init".
    server->DropConnections();
    Run(2);
    Answer(Common("CheckNetwork"), "BtnYes");
    EXPECT_TRUE(FindActive(Spinner));
    Run(3 * 60);
    EXPECT_THAT(entry->calls, ElementsAre("init", "connected", "enter", "relinked", "enter"));

    // Now nothing listens on the port, and every attempt has to fail until the last box appears.
    server.reset();
    Run(2);
    Answer(Common("CheckNetwork"), "BtnYes");
    Run(34 * 60);
    Answer(Common("RelinkToCheckNetwork"), "BtnNo");
    EXPECT_THAT(quitReasons, ElementsAre("TcpConnectError"));

    const std::string log = LogText();
    int attempts = 0;
    // Each search begins one place after the previous find, so an occurrence is counted once. The
    // total is one attempt from the relink that worked and sixteen from the dead port.
    for (size_t at = 0; (at = log.find("TCP 尝试重连", at + 1)) != log.npos;)
        ++attempts;
    EXPECT_EQ(attempts, 1 + 16);
}

TEST_F(StartUpChain, DisposingStopsTheRelink)
{
    Start();
    Run(60);
    runtime->SetPaused(true);
    runtime->SetPaused(false);
    // Sent before any frame has run since the resume, while the relink is still to be done. No
    // connection may be open afterwards.
    EventMgr::Emit(FrameMsg::EntryDispose, "RemoteLogin");
    Run(5 * 60);
    EXPECT_THAT(quitReasons, ElementsAre("RemoteLogin"));
    EXPECT_EQ(server->GetTraffic().openConnections, 0u);
}

/// The ways in which a started run comes to an end.
enum class Ending
{
    /// Once the server has let the user go, either game ends the run without a word back.
    HostQuitsRoom,
    /// What the kick's box does when the same user logs in elsewhere.
    LoggedInElsewhere,
    // The login was refused because of a forged token, and the user closes the alert.
    RefusedAuth,
    // The server is gone, the attempts are used up, and the user closes the last box.
    RelinkGivenUp,
};

std::string NameOf(const testing::TestParamInfo<Ending>& ending)
{
    // Indexed by the value of the enum, so the names must keep its order and grow with it.
    constexpr const char* names[] = {"HostQuitsRoom", "LoggedInElsewhere", "RefusedAuth", "RelinkGivenUp"};
    return names[static_cast<int>(ending.param)];
}

class Ended : public StartUpChain, public testing::WithParamInterface<Ending>
{
protected:
    // Brings a running chain to the end chosen by the parameter. Apart from the host's own quit,
    // each of these sends one quit reason, which the last Watch records.
    void End()
    {
        switch (GetParam())
        {
        case Ending::HostQuitsRoom: EventMgr::Emit(FrameMsg::EntryDispose, std::string("None")); break;
        case Ending::LoggedInElsewhere: EventMgr::Emit(FrameMsg::EntryDispose, std::string("RemoteLogin")); break;
        case Ending::RefusedAuth: Tap("BtnYes"); break;
        case Ending::RelinkGivenUp:
            server.reset();
            Run(2);
            Answer(Common("CheckNetwork"), "BtnYes");
            Run(34 * 60);
            Answer(Common("RelinkToCheckNetwork"), "BtnNo");
            break;
        }
        Watch();
    }
};

TEST_P(Ended, TheRunStaysDownThroughAPauseAndTheQuit)
{
    // Must come before Start, because the token is handed over when the entry asks for the base
    // info.
    if (GetParam() == Ending::RefusedAuth)
        token = "forged";
    Start();
    Run(60);
    End();
    const auto before = seen;
    // Counts connections accepted so far, since one that was opened and closed again would not
    // show among the open ones. Without a server there is nothing to compare.
    const auto accepted = server ? server->GetTraffic().acceptedConnections : 0;
    ASSERT_EQ(quitReasons.size(), GetParam() == Ending::HostQuitsRoom ? 0u : 1u);
    entry->calls.clear();

    // In a live run this pause leads to a relink or a new start. A run that has ended must ignore
    // it.
    runtime->SetPaused(true);
    runtime->SetPaused(false);
    Run(10 * 60);
    EXPECT_THAT(entry->calls, IsEmpty());
    EXPECT_EQ(seen, before) << "the chain started again";
    if (server)
        EXPECT_EQ(server->GetTraffic().acceptedConnections, accepted);

    runtime.reset();
    // The run has already ended, so the closing app must not tell the host to quit again.
    for (const Json& sent : TakeSent())
        EXPECT_NE(sent["name"], "QuitRoom") << sent;
}

INSTANTIATE_TEST_SUITE_P(Each, Ended,
                         testing::Values(Ending::HostQuitsRoom, Ending::LoggedInElsewhere, Ending::RefusedAuth,
                                         Ending::RelinkGivenUp),
                         NameOf);

TEST_F(StartUpChain, AGameThatHasAskedTheHostToQuitSendsNoSecondQuitWhenTheAppQuits)
{
    Start();
    Run(60);
    // As the quit button does; the host's own quit order may never come.
    Flutter::VexaToFlutterManager::QuitRoom("VexaQuitRoom");
    runtime.reset();
    // Read directly because Watch also looks at the screen and may post to the runtime, which is
    // gone by now.
    for (const Json& sent : TakeSent())
        if (sent["name"] == "QuitRoom")
            quitReasons.push_back(sent["data"]["type"]);
    EXPECT_THAT(quitReasons, ElementsAre("VexaQuitRoom"));
}

TEST_F(StartUpChain, TheHostsNextSwitchToTheGameStartsANewRun)
{
    // The switch creates its entry by this component name in the scene "ludo", so the minimal
    // entry is registered under the name of the game's own.
    Engine::Use<Engine::ComponentRegistry>().Add<MinimalEntry>("LudoEntry");
    Engine::Use<Engine::Scenes>().Register("ludo", "ludo");
    Start();
    Run(60);
    EventMgr::Emit(FrameMsg::EntryDispose, std::string("RemoteLogin"));
    // Leaves only the second run's steps, which must be the full chain from the start.
    seen.clear();
    Push("SyncSwitchScene", {{"gameName", "ludo"}, {"app", "qazzo"}});
    Run(60);
    EXPECT_THAT(seen, ElementsAre("1%", "GetBaseInfo", "RespEntry", "LoadedAB", "80%", "TcpConnected", "90%", "AuthOk",
                                  "100%"));
    // Looked up in the world because the fixture's entry still refers to the one from the first
    // run.
    EXPECT_EQ(Engine::Use<Engine::World>().Find("Entry")->Get<MinimalEntry>()->calls,
              (std::vector<std::string>{"init", "connected", "enter"}));

    runtime.reset();
    for (const Json& sent : TakeSent())
        if (sent["name"] == "QuitRoom")
            quitReasons.push_back(sent["data"]["type"]);
    // The first reason ended the old run. The second shows that the new run may send its own quit
    // although the old one already had.
    EXPECT_THAT(quitReasons, ElementsAre("RemoteLogin", "ApplicationQuit"));
}

TEST_F(StartUpChain, AFailedFirstConnectEndsInTheGiveUpBox)
{
    Testing::ScriptedPeer dead;
    // The address in the reply is well formed, but nothing listens there. The very first connect
    // fails and leads straight to the last box, without the prompt that a lost connection brings.
    dead.StopListening();
    PbBase::RespEntry reply;
    reply.set_errcode(PbBase::OK);
    reply.mutable_tcpurl()->set_host("127.0.0.1");
    reply.mutable_tcpurl()->set_port(dead.Port());
    Start(EntryAnswering(reply));
    Run(10);
    Answer(Common("RelinkToCheckNetwork"), "BtnYes");
    EXPECT_THAT(quitReasons, ElementsAre("TcpConnectError"));
}

TEST_F(StartUpChain, EachRefusalQuitsWithTheTextOfItsAlert)
{
    const auto expectAlert = [this](const std::string& text) {
        Run(10);
        Answer(text, "BtnYes");
        // Taking the reasons out as they are checked lets every refusal be judged on its own.
        EXPECT_THAT(std::exchange(quitReasons, {}), ElementsAre(text));
    };

    token = "forged";
    Start();
    Run(10);
    // The text comes with the refusal, so it is read from the box and must only not be empty. The
    // quit reason then has to repeat it.
    const std::string refusal = TextAt("LabContent");
    EXPECT_NE(refusal, "");
    expectAlert(refusal);

    // A reply that says OK but names no TCP address is refused too, with the bare key as its text.
    // The failed request further down shows the translated message instead.
    PbBase::RespEntry withoutAddress;
    withoutAddress.set_errcode(PbBase::OK);
    Start(EntryAnswering(withoutAddress));
    expectAlert("EntryError");

    // The web server was started for the case above and has no such path, so it answers 404.
    Start(web.Url("/missing"));
    expectAlert(QZEntry::Lang->GetErrorCode("EntryError"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("404")));
}

} // namespace
