#include "system/LudoPlayer.h"
#include "system/PoolPlayer.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace Testing
{
namespace
{

using Json = nlohmann::json;

enum class Mishap
{
    Cut,
    Pause
};

struct Stop
{
    uint64_t message; ///< Counted from the first that the server writes, from 1.
    Mishap mishap;
};

std::string NameOf(const Stop& stop)
{
    return (stop.mishap == Mishap::Cut ? "cut after message " : "pause after message ") + std::to_string(stop.message);
}

/// A handful of stops by default. QZ_SWEEP=all stops at every message of the match, cutting after odd ones and pausing
/// after even ones, and QZ_SWEEP=10-20 at those messages only, so that a long sweep can be shared out:
/// `QZ_SWEEP=all ./dev test -R Interruption`.
std::vector<Stop> StopsFor(const std::vector<Stop>& sample)
{
    const char* sweep = std::getenv("QZ_SWEEP");
    if (!sweep)
        return sample;
    const std::string range = sweep;
    uint64_t first = 1;
    uint64_t last = UINT64_MAX;
    if (range != "all")
    {
        const size_t dash = range.find('-');
        first = std::stoull(range.substr(0, dash));
        last = dash == std::string::npos ? first : std::stoull(range.substr(dash + 1));
    }
    std::vector<Stop> stops;
    for (uint64_t message = first; message <= last && message < first + 100'000; ++message)
        stops.push_back({message, message % 2 ? Mishap::Cut : Mishap::Pause});
    return stops;
}

/// The log's errors, but for those of the lost connection itself and of the ping that it left unanswered.
std::vector<std::string> ErrorsOf(const Driver& client)
{
    std::vector<std::string> errors = client.Errors();
    std::erase_if(errors, [](const std::string& line) {
        return std::ranges::any_of(
            std::initializer_list<const char*>{"TCP 连接断开", "Connection reset by peer", "HeartBeat Resp = null"},
            [&](const char* text) { return line.ends_with(text); });
    });
    return errors;
}

Json ServerOf(Driver& client)
{
    Json server = client.Request({{"do", "server"}});
    if (server.at("room").is_null())
        server["room"] = Json::object();
    return server;
}

/// Lets the match run, with `act` playing for the user between looks, until the server has written `message` frames;
/// from then on it writes no more. False if the match ended first.
bool RunTo(Driver& client, uint64_t message, const std::function<bool(const Json& room)>& act)
{
    client.Request({{"do", "server"}, {"hold", message}});
    for (int frame = 0; frame < 60 * 60 * 30; frame += 2)
    {
        const Json server = ServerOf(client);
        if (server.at("framesWritten") >= message)
        {
            // The client reads what has come within the frame, and acts on it.
            client.Step();
            return true;
        }
        if (!act(server.at("room")))
        {
            std::cout << "The match ended after " << server.at("framesWritten") << " messages\n";
            return false;
        }
        client.Step(2);
    }
    throw std::runtime_error("the match never reached message " + std::to_string(message));
}

/// Interrupts the client, and lets the server's frames go again.
void Inflict(Driver& client, Mishap mishap)
{
    if (mishap == Mishap::Cut)
    {
        client.Request({{"do", "server"}, {"drop", true}, {"hold", nullptr}});
        return;
    }
    client.App("pause");
    client.Request({{"do", "server"}, {"hold", nullptr}});
    // Long enough for the server to move on, short of a player's time-out.
    client.Step(4 * 60);
    client.App("resume");
}

/// Confirms whatever asks to reconnect, until the client has a connection again.
void AwaitConnection(Driver& client)
{
    const bool connected = client.StepUntil([&] {
        if (client.IsShown("BtnYes"))
            client.Tap("BtnYes");
        return ServerOf(client).at("connections") > 0 && !client.IsShown("BtnYes");
    });
    if (!connected)
        throw std::runtime_error("the client never came back");
}

/// Runs each stop in a fresh program, and reports where the match ran out of messages.
void Sweep(const std::vector<Stop>& stops, const std::function<bool(const Stop&)>& run)
{
    for (const Stop& stop : stops)
    {
        SCOPED_TRACE(NameOf(stop));
        bool reached = true;
        try
        {
            reached = run(stop);
        }
        catch (const std::exception& failure)
        {
            ADD_FAILURE() << failure.what();
        }
        if (!reached)
        {
            // Only a sweep runs to the end; a sample must stop within the match.
            EXPECT_TRUE(std::getenv("QZ_SWEEP")) << "the match ended before that";
            return;
        }
    }
}

// Ludo: two players, each with two pieces on the way, one in the home column and one at home.

bool IsOwnPrompt(const Json& room, int playerId, const char* operation)
{
    return room.value("operation", "") == operation && room.value("turn", 0) == playerId;
}

/// Plays as a person would from what the screen shows. False once the match is over.
bool ActInLudo(Driver& client, LudoPlayer& user, const Json& room)
{
    if (room.value("state", "") == "GsSettle")
        return false;
    const int playerId = user.PlayerId();
    if (client.IsShown("StartBtn"))
        client.Tap("StartBtn");
    else if (IsOwnPrompt(room, playerId, "Roll") && client.IsShown("Player0/Widget/Roll/RollBtn"))
        user.Roll();
    else if (const Json points = user.FindAll("P_Game_SelectPoint(Clone)"); !points.empty())
        user.TapAt(points.back());
    else if (const Json marks = user.FindAll("FlickerImage");
             IsOwnPrompt(room, playerId, "SelectChess") && !marks.empty())
        user.TapAt(marks.front());
    return true;
}

/// Whether the turn's arrow is on our head exactly when the server asks us to roll.
testing::AssertionResult TurnAgrees(Driver& client, LudoPlayer& user)
{
    const Json room = user.Room();
    if (room.value("operation", "") != "Roll")
        return testing::AssertionSuccess();
    const bool isOurs = room.at("turn") == user.PlayerId();
    // Only the user is shown an arrow.
    const Json arrows = user.FindAll("Widget/Arrow");
    const bool onOurHead = client.IsShown("Player0/Widget/Arrow");
    if (arrows.size() == (isOurs ? 1u : 0u) && onOurHead == isOurs)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << arrows.size() << " arrows, ours " << onOurHead << ", for " << room;
}

bool RunLudo(const Stop& stop)
{
    Driver client({"ludo", "--seed", "3", "--lang", "en", "--seats", "1,9001", "--ludo-start", "40,48,53,56"});
    LudoPlayer user(client);
    bool hasBegun = false;
    const auto act = [&](const Json& room) {
        hasBegun |= room.contains("players");
        return ActInLudo(client, user, room);
    };
    if (!RunTo(client, stop.message, act))
    {
        EXPECT_THAT(ErrorsOf(client), testing::IsEmpty());
        return false;
    }
    Inflict(client, stop.mishap);
    AwaitConnection(client);

    // A match that ended meanwhile has left only its result list.
    const bool isOver = user.Room().value("state", "") == "GsSettle" || (hasBegun && !user.Room().contains("players"));
    if (!isOver)
    {
        if (!hasBegun)
            user.StartMatch();
        user.AwaitReturn();
        for (bool agrees = true; agrees && user.AwaitPrompt(); user.Play(1))
        {
            const auto turn = TurnAgrees(client, user);
            EXPECT_TRUE(turn);
            agrees = turn;
        }
    }
    EXPECT_TRUE(client.StepUntilShown("RewardText")) << "the result list";
    EXPECT_EQ(user.FindAll("P_Game_RankItem(Clone)").size(), 2u);
    if (user.Room().contains("players"))
        EXPECT_TRUE(user.BoardAgreesWithServer());
    EXPECT_THAT(ErrorsOf(client), testing::IsEmpty());
    EXPECT_EQ(client.Finish(), 0);
    return true;
}

TEST(Interruption, ALudoClientComesBackToTheServersMatch)
{
    // The match has 116 messages; the last is its end, which a pause leaves to the result list.
    Sweep(StopsFor({{3, Mishap::Cut}, {40, Mishap::Pause}, {77, Mishap::Cut}, {116, Mishap::Pause}}), RunLudo);
}

// Billiards: a match against the server's bot, whose shots our client plays out and reports.

constexpr const char* GameOverList = "P_UIGameOver(Clone)";

/// Whether the balls stand where the server has them, and the light is on the shooter. Only at rest.
testing::AssertionResult TableAgrees(Driver& client)
{
    const Json room = ServerOf(client).at("room");
    const std::string step = room.value("step", "");
    if (step != "GameStepReadyToHit" && !step.starts_with("GameStepFreeBall"))
        return testing::AssertionSuccess();

    PoolPlayer::Table expected;
    for (const auto& [number, place] : room.at("balls").items())
        if (number != "0" || step == "GameStepReadyToHit")
            expected[std::stoi(number)] = {place[0].get<float>(), place[1].get<float>()};
    PoolPlayer::Table shown = PoolPlayer::TableOf(client);
    if (step != "GameStepReadyToHit")
        shown.erase(0);

    auto failure = testing::AssertionFailure() << step << " " << room.at("balls") << ": ";
    if (shown.size() != expected.size())
        return failure << shown.size() << " balls shown";
    for (const auto& [number, place] : expected)
        if (!shown.contains(number) || Engine::Distance(shown.at(number), place) > 1e-3f)
            return failure << "ball " << number << " is elsewhere";
    const bool isOurs = room.at("turn") == 1;
    if (client.IsShown("PlayerContainer/Player1/Light") != isOurs ||
        client.IsShown("PlayerContainer/Player2/Light") == isOurs)
        return failure << "the light is on the wrong player";
    return testing::AssertionSuccess();
}

bool RunBilliards(const Stop& stop)
{
    Driver client({"billiards", "--seed", "3", "--lang", "en"});
    PoolPlayer user(client, 0);
    const auto act = [&](const Json& room) {
        if (room.value("playing", false) && !room.contains("step"))
            return false;
        if (client.IsShown(GameOverList))
            return false;
        if (client.IsShown("BtnStart"))
            client.Tap("BtnStart");
        else
            user.PlayIfDue();
        return true;
    };
    if (!RunTo(client, stop.message, act))
    {
        EXPECT_THAT(ErrorsOf(client), testing::IsEmpty());
        return false;
    }
    Inflict(client, stop.mishap);
    AwaitConnection(client);
    client.Step(12);

    std::string step;
    bool isCheckDue = true;
    // Half a second a look, for at most twenty minutes.
    for (int look = 0, agrees = 1; agrees && look < 2 * 20 * 60 && !client.IsShown(GameOverList); ++look)
    {
        if (client.IsShown("BtnStart"))
            client.Tap("BtnStart");
        // The table is compared once at each rest, as soon as the client counts down its time.
        const std::string now = ServerOf(client).at("room").value("step", "");
        isCheckDue |= now != step;
        step = now;
        if (isCheckDue && client.IsShown("LabCountDown"))
        {
            const auto table = TableAgrees(client);
            EXPECT_TRUE(table);
            agrees = table;
            isCheckDue = false;
        }
        user.PlayIfDue();
        client.Step(30);
    }
    EXPECT_TRUE(client.IsShown(GameOverList));
    EXPECT_THAT(ErrorsOf(client), testing::IsEmpty());
    EXPECT_EQ(client.Finish(), 0);
    return true;
}

TEST(Interruption, ABilliardsClientComesBackToTheServersMatch)
{
    // The match has 425 messages.
    Sweep(StopsFor({{4, Mishap::Pause}, {97, Mishap::Cut}, {240, Mishap::Pause}, {401, Mishap::Cut}}), RunBilliards);
}

} // namespace
} // namespace Testing
