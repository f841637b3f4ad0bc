// A run that a kick or the host's quit has ended, or begun to end, stays off the server, and its boxes go with it.

#include "support/Driver.h"

#include <gmock/gmock.h>

namespace Testing
{
namespace
{

using Json = nlohmann::json;
using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;

struct Game
{
    const char* name;
    /// Shown once the room has been entered.
    const char* room;
};

void PrintTo(const Game& game, std::ostream* out)
{
    *out << game.name;
}

std::string NameOf(const testing::TestParamInfo<Game>& game)
{
    return game.param.name;
}

class EndedRun : public testing::TestWithParam<Game>
{
protected:
    void Launch()
    {
        client.emplace(std::vector<std::string>{GetParam().name});
        ASSERT_TRUE(client->StepUntilShown(GetParam().room));
        client->Step(90);
    }

    Json Server(Json request = Json::object())
    {
        request["do"] = "server";
        return client->Request(request);
    }

    void Tell(const char* name)
    {
        client->Host(Json{{"name", name}, {"data", Json::object()}}.dump());
        client->Step(2);
    }

    /// Locks and unlocks the phone, and gives a reconnection, were there one, the time to log in again.
    void GoAwayAndComeBack()
    {
        client->App("pause");
        StepBoth(10);
        client->App("resume");
        StepBoth(300);
    }

    void StepBoth(int frames)
    {
        for (; frames > 0; frames -= 6)
        {
            client->Step(6);
            if (other)
                other->Step(6);
        }
    }

    /// The same user logs in from another device, on the first one's server.
    void KickedByAnotherLogin()
    {
        other.emplace(std::vector<std::string>{GetParam().name, "--entry", Server().at("entry")});
        ASSERT_TRUE(client->StepUntil([&] {
            other->Step(6);
            return client->IsShown("BtnYes") && other->IsShown(GetParam().room);
        }));
        client->Step(30);
    }

    bool HasTraced(std::string_view step)
    {
        return std::ranges::any_of(client->SentNamed("TraceVexaEvent"),
                                   [&](const Json& sent) { return sent.at("data").at("vexa_event_type") == step; });
    }

    /// The message boxes on the screen.
    long BoxesShown()
    {
        return std::ranges::count_if(client->Tree(), [](const Json& object) {
            return object.at("path").get<std::string>().ends_with("BtnGroup/BtnYes");
        });
    }

    /// Quits the app, and gives the reason with which the module asked the host to quit the room, then or before;
    /// empty if it did not. The stand-in host ends the program at the first.
    std::string QuitReasonByTheEnd()
    {
        EXPECT_EQ(client->QuitApp(), 0);
        const std::string log = client->Log();
        constexpr std::string_view said = "the module quit the room: ";
        const size_t at = log.find(said);
        return at == std::string::npos ? "" : log.substr(at + said.size(), log.find('\n', at) - at - said.size());
    }

    std::optional<Driver> client;
    std::optional<Driver> other;
};

TEST_P(EndedRun, AKickedRunLogsInNowhereUntilItsBoxIsAnswered)
{
    for (const bool isCutOff : {false, true})
    {
        SCOPED_TRACE(isCutOff ? "and then cut off" : "");
        other.reset();
        Launch();
        KickedByAnotherLogin();
        // This cuts the other device off too, which then waits for its user.
        if (isCutOff)
            Server({{"drop", true}});
        const Json accepted = Server().at("accepted");
        for (int time = 0; time < 3; ++time)
            GoAwayAndComeBack();
        client->Request({{"do", "network"}, {"reach", 1}});
        StepBoth(120);

        EXPECT_EQ(Server().at("accepted"), accepted) << "a new connection";
        if (!isCutOff)
            EXPECT_FALSE(other->IsShown("BtnYes")) << "the other device was kicked in turn";
        EXPECT_FALSE(client->IsShown(Driver::RelinkSpinner));
        EXPECT_EQ(BoxesShown(), 1) << "a box besides the kick's";
        client->Tap("BtnYes");
        EXPECT_EQ(client->SentNamed("QuitRoom").size(), 1u);
        EXPECT_EQ(QuitReasonByTheEnd(), "RemoteLogin");
    }
}

TEST_P(EndedRun, AKickClosesTheOfferToReconnect)
{
    Launch();
    // The pings go unanswered, and the client offers to reconnect on a socket that is still open.
    Server({{"hold", Server().at("framesWritten")}});
    ASSERT_TRUE(client->StepUntilShown("BtnYes"));
    // Its login kicks the first, in a push that is held back too.
    other.emplace(std::vector<std::string>{GetParam().name, "--entry", Server().at("entry")});
    StepBoth(300);
    Server({{"hold", nullptr}});
    ASSERT_TRUE(client->StepUntil([&] {
        other->Step(6);
        return other->IsShown(GetParam().room);
    }));
    StepBoth(30);
    EXPECT_EQ(BoxesShown(), 1);
    client->Tap("BtnYes");
    EXPECT_EQ(QuitReasonByTheEnd(), "RemoteLogin");
}

TEST_P(EndedRun, TheHostsQuitClosesTheKicksBox)
{
    Launch();
    KickedByAnotherLogin();
    Tell("SyncQuitRoom");
    StepBoth(60);
    EXPECT_FALSE(client->IsShown("BtnYes"));
    EXPECT_EQ(Server().at("connections"), 1) << "the other device's alone";
    EXPECT_EQ(QuitReasonByTheEnd(), "");
}

/// When, after the host's quit, the connection goes or the app does.
enum class Moment
{
    /// The app quits while still in the background.
    PausedBeforeTheQuit,
    PausedBeforeTheQuitAndResumed,
    PausedWhileTheQuitWaits,
    CutWhileTheQuitWaits,
    /// The socket stays open, but nothing comes until the heartbeat gives up.
    SilentWhileTheQuitWaits,
    QuitWhileTheQuitWaits,
};

class HostQuits : public EndedRun
{
protected:
    void QuitAt(Moment moment)
    {
        Launch();
        accepted = Server().at("accepted");
        if (moment == Moment::PausedBeforeTheQuit || moment == Moment::PausedBeforeTheQuitAndResumed)
        {
            client->App("pause");
            client->Step(10);
            Tell("SyncQuitRoom");
            if (moment == Moment::PausedBeforeTheQuit)
                return;
            client->App("resume");
        }
        else
        {
            // The server answers nothing from now on.
            Server({{"hold", Server().at("framesWritten")}});
            Tell("SyncQuitRoom");
            if (moment == Moment::PausedWhileTheQuitWaits)
                GoAwayAndComeBack();
            else if (moment == Moment::CutWhileTheQuitWaits)
                Server({{"drop", true}});
            else if (moment == Moment::SilentWhileTheQuitWaits)
                return client->Step(40 * 60);
        }
        if (moment == Moment::QuitWhileTheQuitWaits)
            return;
        Server({{"hold", nullptr}});
        client->Step(600); // Long enough to reconnect and log in, were the run still going.
    }

    Json accepted;
};

TEST_P(HostQuits, AndTheRunEndsWithoutAReconnectionOrAWordBack)
{
    for (const Moment moment :
         {Moment::PausedBeforeTheQuit, Moment::PausedBeforeTheQuitAndResumed, Moment::PausedWhileTheQuitWaits,
          Moment::CutWhileTheQuitWaits, Moment::SilentWhileTheQuitWaits, Moment::QuitWhileTheQuitWaits})
    {
        SCOPED_TRACE(static_cast<int>(moment));
        QuitAt(moment);
        if (moment != Moment::PausedBeforeTheQuit && moment != Moment::QuitWhileTheQuitWaits)
        {
            EXPECT_EQ(Server().at("accepted"), accepted);
            EXPECT_EQ(Server().at("connections"), 0);
            EXPECT_FALSE(client->IsShown("BtnYes") || client->IsShown(Driver::RelinkSpinner) ||
                         client->IsShown(GetParam().room));
        }
        EXPECT_EQ(QuitReasonByTheEnd(), "");
    }
}

TEST_P(HostQuits, OnAConnectionJudgedLostAndTheRunEndsAtOnce)
{
    for (const bool isReconnecting : {false, true})
    {
        SCOPED_TRACE(isReconnecting ? "with the reconnection just begun" : "with the offer to reconnect up");
        Launch();
        accepted = Server().at("accepted");
        // The socket stays open, but the server answers nothing until the heartbeat gives up.
        Server({{"hold", Server().at("framesWritten")}});
        ASSERT_TRUE(client->StepUntilShown("BtnYes"));
        if (isReconnecting)
            client->Tap("BtnYes");
        Tell("SyncQuitRoom");
        client->Step(5 * 60);
        EXPECT_EQ(Server().at("connections"), 0);

        Server({{"hold", nullptr}});
        GoAwayAndComeBack();
        EXPECT_EQ(Server().at("accepted"), accepted);
        EXPECT_FALSE(client->IsShown("BtnYes") || client->IsShown(Driver::RelinkSpinner) ||
                     client->IsShown(GetParam().room));
        EXPECT_EQ(QuitReasonByTheEnd(), "");
    }
}

TEST_P(HostQuits, WhileTheStartUpWaitsAndNoRoomIsEntered)
{
    // The authentication's answer is the first that the server writes, and the room's entry waits for the next.
    const struct
    {
        int answered;
        const char* trace;
    } waits[] = {{0, "TcpConnected"}, {1, "AuthOk"}};
    for (const auto& [answered, trace] : waits)
    {
        SCOPED_TRACE(trace);
        client.emplace(std::vector<std::string>{GetParam().name});
        Server({{"hold", answered}});
        ASSERT_TRUE(client->StepUntil([&] { return HasTraced(trace); }));
        client->Step(10);
        Tell("SyncQuitRoom");
        Server({{"hold", nullptr}});
        client->Step(300);

        EXPECT_THAT(client->SentNamed("SendEnterRoomSuccess"), IsEmpty());
        EXPECT_EQ(HasTraced("AuthOk"), answered == 1);
        EXPECT_FALSE(client->IsShown(GetParam().room));
        EXPECT_EQ(Server().at("connections"), 0);
        EXPECT_EQ(QuitReasonByTheEnd(), "");
    }
}

TEST_P(HostQuits, InTheBackgroundBeforeTheConnectionAndNothingStartsAgain)
{
    client.emplace(std::vector<std::string>{GetParam().name});
    // A frame at a time, so that the connection is not made yet.
    for (int frame = 0; client->SentNamed("GetBaseInfo").empty(); ++frame)
    {
        ASSERT_LT(frame, 600);
        client->Step();
    }
    client->App("pause");
    Tell("SyncQuitRoom");
    client->App("resume");
    client->Step(300);
    EXPECT_EQ(client->SentNamed("GetBaseInfo").size(), 1u);
    EXPECT_EQ(Server().at("accepted"), 0);
    EXPECT_EQ(QuitReasonByTheEnd(), "");
}

class CutOff : public EndedRun
{
protected:
    /// The socket is cut, and the run offers to reconnect.
    void Cut()
    {
        Launch();
        Server({{"drop", true}});
        ASSERT_TRUE(client->StepUntilShown("BtnYes"));
        accepted = Server().at("accepted");
    }

    Json accepted;
};

TEST_P(CutOff, TheReconnectionBoxClosesWithTheRun)
{
    Cut();
    Tell("SyncQuitRoom");
    client->Step(600);
    EXPECT_FALSE(client->IsShown("BtnYes"));
    EXPECT_EQ(Server().at("accepted"), accepted);
    EXPECT_EQ(QuitReasonByTheEnd(), "");
}

TEST_P(CutOff, TheReconnectionBoxClosesOnceAPauseHasReconnected)
{
    Cut();
    GoAwayAndComeBack();
    ASSERT_TRUE(client->StepUntilGone(Driver::RelinkSpinner));
    client->Step(60);
    EXPECT_FALSE(client->IsShown("BtnYes"));
    EXPECT_TRUE(client->IsShown(GetParam().room));
    EXPECT_EQ(Server().at("accepted"), accepted.get<int>() + 1);
    EXPECT_EQ(Server().at("connections"), 1);
    EXPECT_THAT(client->Errors(), Each(HasSubstr("Resp = null")));
    EXPECT_EQ(client->Finish(), 0);
}

const auto Games = testing::Values(Game{"ludo", "P_UIRoom(Clone)"}, Game{"billiards", "P_UIRoomReady(Clone)"});
INSTANTIATE_TEST_SUITE_P(InEachGame, EndedRun, Games, NameOf);
INSTANTIATE_TEST_SUITE_P(InEachGame, HostQuits, Games, NameOf);
INSTANTIATE_TEST_SUITE_P(InEachGame, CutOff, Games, NameOf);

} // namespace
} // namespace Testing
