/*
 * Plays the host's part in the conversation with the module. Incoming text is parsed and
 * dispatched by message name to a handler, which hands its answer to the message manager as if it
 * came from the host. Answers reuse the request's id, while pushes take a new one. The handlers
 * share one test room: entering fills it, the microphone and seat messages change it, and each
 * change is pushed whole. Init has to run before the built-in messages are handled.
 */
#include "host/FlutterMsgTestController.h"

#include "engine/platform/Settings.h"
#include "frame/GlobalData.h"
#include "frame/log/QZLog.h"
#include "host/MessageNames.h"

namespace Flutter
{
namespace
{

constexpr uint32_t TestRoomId = 10001;

void Deliver(int32_t id, const std::string& name, Json data)
{
    // Going through text makes the module parse this as it would any host message.
    VexaMessageManager::Instance().onFlutterMessage(ToText({{"id", id}, {"name", name}, {"data", std::move(data)}}));
}

void Answer(const MessageHandler& message, Json data)
{
    // The same id and name let the sender match the answer to its request.
    Deliver(message.id, message.name, std::move(data));
}

template <class Value>
FlutterRoomUserInfo* FindSeat(FlutterRoomInfo& room, Value FlutterRoomUserInfo::* field, Value value)
{
    // The first match wins. The pointer refers into the room's list and is void once that list is
    // replaced, as OnEnterRoomSuccess does.
    const auto seat = std::ranges::find(room.userList, value, field);
    return seat == room.userList.end() ? nullptr : &*seat;
}

} // namespace

FlutterMsgTestController& FlutterMsgTestController::Instance()
{
    return Engine::Use<FlutterMsgTestController>();
}

auto FlutterMsgTestController::BuiltInHandlers() -> const std::vector<std::pair<const char*, Handler>>&
{
    using Self = FlutterMsgTestController;
    // OnMsg and OffMsg both walk this table, so a message added here is registered and removed
    // alike. Taking and tapping a seat share a handler.
    static const std::vector<std::pair<const char*, Handler>> handlers{
        {VexaToFlutter::SyncSwitchScene, &Self::OnSwitchScene},
        {VexaToFlutter::GetBaseInfo, &Self::OnGetBaseInfo},
        {VexaToFlutter::GetUserInfo, &Self::OnGetUserInfo},
        {VexaToFlutter::GetRoomInfo, &Self::OnGetRoomInfo},
        {VexaToFlutter::SendEnterRoomSuccess, &Self::OnEnterRoomSuccess},
        {VexaToFlutter::OpenMic, &Self::OnOpenMic},
        {VexaToFlutter::TakeSeat, &Self::OnTakeSeat},
        {VexaToFlutter::TapSeat, &Self::OnTakeSeat},
        {VexaToFlutter::QuitRoom, &Self::LeaveUnanswered},
        {VexaToFlutter::FollowClick, &Self::LeaveUnanswered},
    };
    return handlers;
}

void FlutterMsgTestController::Init()
{
    // Handlers added under other names survive this; one that replaced a built-in handler is
    // dropped for the original.
    OffMsg();
    OnMsg();
}

void FlutterMsgTestController::OnMsg()
{
    for (const auto& [name, handler] : BuiltInHandlers())
        AddMap(name, {this, handler});
}

void FlutterMsgTestController::OffMsg()
{
    for (const auto& [name, handler] : BuiltInHandlers())
        RemoveMap(name);
}

void FlutterMsgTestController::AddMap(const std::string& name, MessageHandlerDelegate handler)
{
    // One handler per name: a later one replaces the earlier.
    _flutterMsgMap[name] = std::move(handler);
}

void FlutterMsgTestController::RemoveMap(const std::string& name)
{
    _flutterMsgMap.erase(name);
}

void FlutterMsgTestController::onFlutterMessage(const std::string& message)
{
    const MessageHandler parsed = MessageHandler::Deserialize(message);
    // A message without a handler is ignored silently.
    if (const auto found = _flutterMsgMap.find(parsed.name); found != _flutterMsgMap.end())
    {
        const MessageHandlerDelegate handler = found->second; // It may remove itself.
        handler(parsed);
    }
}

void FlutterMsgTestController::TestEntry()
{
    // When this order reaches OnSwitchScene, its two values are sent on to the module.
    VexaMessageManager::Instance().SendMsgToFlutterInput(
        {.name = VexaToFlutter::SyncSwitchScene, .data = {{"gameName", testGame}, {"app", testApp}}});
}

int32_t FlutterMsgTestController::generateId()
{
    return ++Instance()._id;
}

FlutterRoomUserInfo* FlutterMsgTestController::TestInfo()
{
    // The test user is whoever sits at clientPos, so changing that position changes the user.
    return FindSeat(testRoomInfo, &FlutterRoomUserInfo::seatPos, clientPos);
}

const char* FlutterMsgTestController::GetApp()
{
    switch (QZFrame::GlobalData::RunType)
    {
    case QZFrame::RunModeType::Jovalo: return "jovalo";
    case QZFrame::RunModeType::Qazzo: return "qazzo";
    default: return "local";
    }
}

void FlutterMsgTestController::OnSwitchScene(const MessageHandler& message)
{
    // Without data it is the module's acknowledgement of this very order.
    if (const Json* data = message.getData<Json::object_t>())
        Answer(message, {{"gameName", Member(*data, "gameName")}, {"app", Member(*data, "app")}});
}

void FlutterMsgTestController::OnGetBaseInfo(const MessageHandler& message)
{
    // User 1 is fixed here and matches seat 0 of the test room. OnGetUserInfo goes by clientPos
    // instead, so position 1 answers for user 2.
    Answer(message, {{"gameName", QZFrame::GlobalData::ProductName},
                     {"userId", 1},
                     {"token", Engine::Use<Engine::Settings>().Text("TestToken")},
                     {"roomId", TestRoomId},
                     {"roomName", "10001"},
                     {"lan", "zh_CN"},
                     {"direction", "ltr"},
                     {"multiple", "1"},
                     {"env", "2"},
                     {"app", GetApp()},
                     {"appVersion", "1.6.2"},
                     {"apiVersion", "1.6.2.1"}});
}

void FlutterMsgTestController::OnGetUserInfo(const MessageHandler& message)
{
    // Without a seat for the test user the request gets no answer, only the logged warning.
    if (const auto userId = TestUserId())
        Answer(message, {{"userId", *userId}, {"diamond", 9998.99}, {"goldBean", 9998}});
}

void FlutterMsgTestController::OnGetRoomInfo(const MessageHandler& message)
{
    Answer(message, ToJson(testRoomInfo));
}

void FlutterMsgTestController::OnEnterRoomSuccess(const MessageHandler&)
{
    // Digits, Chinese and emoji together send multi-byte UTF-8 through the whole message path.
    const std::string nickName = "🈶️888😂你好😂😁😁😁😁😁";
    testRoomInfo.roomId = TestRoomId;
    testRoomInfo.roomName = "测试房间";
    testRoomInfo.hotNum = 10000;
    // Replaces the whole list, so entering again undoes earlier microphone and seat changes.
    testRoomInfo.userList = {{.userId = 1, .nickName = nickName, .seatPos = 0, .sex = 1, .micStatus = 1},
                             {.userId = 2, .nickName = nickName, .seatPos = 1, .sex = 1, .micStatus = 2}};
    PushRoom();
}

void FlutterMsgTestController::OnOpenMic(const MessageHandler& message)
{
    const auto value = Read<int32_t>(message.data, "value");
    // The answer goes out first and does not depend on the test user having a seat; the pushes
    // that follow do.
    Answer(message, {{"errcode", 0}, {"value", value}});

    const auto userId = TestUserId();
    if (!userId)
        return;
    if (auto* seat = FindSeat(testRoomInfo, &FlutterRoomUserInfo::userId, *userId); seat && seat->seatPos >= 0)
        seat->micStatus = value;
    PushRoom();
    // The speaker list is derived from the new value alone: anything but 0 gives just the test
    // user, and 0 gives an empty list.
    Deliver(generateId(), FlutterToVexa::SyncSpeakerList, value != 0 ? Json::array({*userId}) : Json::array());
}

void FlutterMsgTestController::OnTakeSeat(const MessageHandler& message)
{
    // Nothing is answered under the request's id. Success shows only as a room push, and an
    // unknown position changes nothing.
    auto* seat = FindSeat(testRoomInfo, &FlutterRoomUserInfo::seatPos, Read<int32_t>(message.data, "pos"));
    if (!seat)
        return;
    // A user id of 0 marks a free seat.
    if (seat->userId != 0)
        return QZLog::Log("当前麦位已有玩家");
    if (const auto userId = TestUserId())
    {
        seat->userId = *userId;
        PushRoom();
    }
}

std::optional<uint32_t> FlutterMsgTestController::TestUserId()
{
    // An empty seat yields 0; nullopt means that the room has no seat at that position.
    if (const FlutterRoomUserInfo* seat = TestInfo())
        return seat->userId;
    QZLog::Warn("The host simulator's room has no seat " + std::to_string(clientPos) + " for the test user");
    return std::nullopt;
}

void FlutterMsgTestController::PushRoom()
{
    // No request stands behind a push, so it needs an id of its own.
    Deliver(generateId(), FlutterToVexa::SyncRoomInfo, ToJson(testRoomInfo));
}

} // namespace Flutter
