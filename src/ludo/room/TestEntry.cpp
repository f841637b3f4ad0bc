/*
 * Turns a typed seat number into a simulated host session. A click parses the seat, stores it in
 * the simulator and starts a web request; when the reply arrives, its users are copied into the
 * simulator's room and the simulator's own entry call is made. The seat must be stored before the
 * reply is read, because it decides whose token is used.
 */
#include "ludo/room/TestEntry.h"

#include "engine/core/Parse.h"
#include "engine/platform/Settings.h"
#include "engine/task/Wait.h"
#include "engine/ui/InputField.h"
#include "engine/web/WebRequest.h"
#include "frame/log/QZLog.h"
#include "host/FlutterMsgTestController.h"
#include "host/HostJson.h"
#include "host/Secrets.h"

#include <nlohmann/json.hpp>

namespace Ludo
{

using Flutter::FlutterMsgTestController;

namespace
{

/// Throws on a malformed list, and the simulator is then left as it was.
void SeatUsers(FlutterMsgTestController& simulator, const Flutter::Json& reply)
{
    // Starts from the present token, which stays in force when no listed user sits at `clientPos`.
    std::string token = simulator.testToken;
    std::vector<Flutter::FlutterRoomUserInfo> users;
    for (const Flutter::Json& element : Flutter::ArrayMember(reply, "userList"))
    {
        Flutter::FlutterRoomUserInfo& user = users.emplace_back();
        user.userId = Flutter::Read<uint32_t>(element, "userId");
        user.seatPos = Flutter::Read<int32_t>(element, "seatPos");
        user.nickName = "测试昵称";
        user.sex = 1;
        user.micStatus = 1;
        if (user.seatPos == simulator.clientPos)
            token = Flutter::Read<std::string>(element, "token");
    }

    // Nothing is assigned until the loop has ended: moving one of these up would let a bad element
    // leave a half-changed simulator.
    simulator.testApp = "qazzo";
    simulator.testGame = "ludo";
    simulator.testToken = std::move(token);
    simulator.testRoomInfo.userList = std::move(users);
}

} // namespace

void TestEntry::OnCreate()
{
    _input = At<Engine::InputField>("InputField");
    OnClick("Button", &TestEntry::OnStartClick);
}

void TestEntry::OnStartClick()
{
    const std::optional<int32_t> seat = Engine::ParseNumber<int32_t>(Engine::Trim(_input->GetText()));
    if (!seat)
    {
        QZLog::Error("The seat must be a number, not \"{}\"", _input->GetText());
        return;
    }

    FlutterMsgTestController::Instance().clientPos = *seat;
    Flutter::VexaMessageManager::Instance().Init();
    // Ends a request still under way, so that after a second click the older reply does not seat
    // its users as well.
    _request.Stop();
    _request = GetRequest();
}

Engine::Task<> TestEntry::GetRequest()
{
    Engine::WebOptions options;
    options.url = Engine::Use<Engine::Settings>().Text("MockUsersUrl");
    const Engine::WebRequest request(std::move(options));
    // The lambda refers to `request`, which lives in the coroutine's frame for as long as the wait
    // lasts.
    co_await Engine::Until([&request] { return request.IsDone(); });
    if (request.Result() != Engine::WebResult::Success)
    {
        QZLog::Error(request.Error());
        co_return;
    }

    QZLog::Log(Flutter::WithoutSecrets(request.Body()));
    SeatUsers(FlutterMsgTestController::Instance(), Flutter::ParseJson(request.Body()));
    FlutterMsgTestController::Instance().TestEntry();
}

} // namespace Ludo
