/*
 * Turns the host's pushes into a scene load, shared room data and events. One table pairs each
 * message name with its handler, and both registration and removal walk it, so a new push needs a
 * handler and one more row. Conversions throw on unsuitable data, and the channel's
 * `onFlutterMessage` runs the handlers inside `QZLog::Guard`.
 */
#include "host/FlutterToVexaManager.h"

#include "engine/core/Services.h"
#include "engine/scene/Scenes.h"
#include "frame/GlobalData.h"
#include "frame/log/QZLog.h"
#include "host/FlutterData.h"
#include "host/HostEvents.h"
#include "host/MessageNames.h"
#include "host/Secrets.h"
#include "host/VexaMessageManager.h"
#include "host/VexaToFlutterManager.h"

namespace Flutter::FlutterToVexaManager
{
namespace
{

void SyncSwitchSceneHandler(const MessageHandler& message)
{
    // Called for its check alone: data that is neither an object nor null throws before anything
    // is logged.
    message.getData<Json::object_t>();
    QZLog::Log("SyncSwitchScene data:" + WithoutSecrets(ToText(message.data)));

    const auto gameName = Read<std::string>(message.data, "gameName");
    // An unknown game is neither answered nor loaded.
    if (std::ranges::find(FlutterData::GameNameAry, gameName) == FlutterData::GameNameAry.end())
        return QZLog::Log("SyncSwitchScene Error gameName:" + gameName);
    VexaToFlutterManager::RespSwitchScene();

    const auto app = Read<std::string>(message.data, "app");
    // Any other app name leaves `RunType` as it was.
    if (app == "jovalo")
        QZFrame::GlobalData::RunType = QZFrame::RunModeType::Jovalo;
    else if (app == "qazzo")
        QZFrame::GlobalData::RunType = QZFrame::RunModeType::Qazzo;
    Engine::Use<Engine::Scenes>().Load(gameName);
}

void SyncRoomInfoHandler(const MessageHandler& message)
{
    // A missing key or a bad value throws here, so the event is not sent for a half-read room.
    ReadInto(FlutterData::RoomInfo, message.data);
    EmitIfListening(FlutterEvent::SyncRoomInfo, FlutterData::RoomInfo);
}

void SyncSpeakerListHandler(const MessageHandler& message)
{
    const Json* data = message.getData<Json::array_t>();
    if (!data)
        return QZLog::Log("SyncMicListHandler data:");

    std::vector<int32_t> speakers;
    // 7 and "7" both read as 7, while a single entry that does not convert throws and no list is
    // sent. An empty array is sent on as an empty list.
    for (const Json& userId : *data)
        speakers.push_back(Convert<int32_t>(userId));
    EmitIfListening(FlutterEvent::SyncSpeakerList, speakers);
}

void SyncUserInfoHandler(const MessageHandler& message)
{
    const Json* data = message.getData<Json::object_t>();
    if (!data)
        return QZLog::Log("SyncUserInfoHandler data = null");

    QZLog::Log("SyncUserInfoHandler data:" + WithoutSecrets(ToText(*data)));
    // Uses the factor held at this moment: 250 diamonds with a `multiple` of 0.1 go out as 25.
    EmitIfListening(FlutterEvent::SyncUserInfo, ReadUserInfo(*data, FlutterData::BaseInfo.multiple));
}

void SyncQuitRoomHandler(const MessageHandler&)
{
    QZLog::Log("Flutter SyncQuitRoomHandler");
    EmitIfListening(FlutterEvent::SyncQuitRoom);
}

void SyncCloseRoomHandler(const MessageHandler&)
{
    QZLog::Log("Flutter SyncCloseRoomHandler");
    EmitIfListening(FlutterEvent::SyncCloseRoom);
}

constexpr std::pair<const char*, void (*)(const MessageHandler&)> Handlers[] = {
    {FlutterToVexa::SyncSwitchScene, SyncSwitchSceneHandler}, {FlutterToVexa::SyncRoomInfo, SyncRoomInfoHandler},
    {FlutterToVexa::SyncSpeakerList, SyncSpeakerListHandler}, {FlutterToVexa::SyncUserInfo, SyncUserInfoHandler},
    {FlutterToVexa::SyncQuitRoom, SyncQuitRoomHandler},       {FlutterToVexa::SyncCloseRoom, SyncCloseRoomHandler},
};

} // namespace

// Without a channel, the first `Instance()` call creates one and runs this function again inside
// itself. The outer loop then finds the names taken and changes nothing.
void OnMsg()
{
    for (const auto& [name, handler] : Handlers)
        VexaMessageManager::Instance().OnFlutterMsg(name, handler);
}

void OffMsg()
{
    for (const auto& [name, handler] : Handlers)
        VexaMessageManager::Instance().OffFlutterMsg(name);
}

void Init()
{
    OnMsg();
}

void Dispose()
{
    OffMsg();
    FlutterData::Clear();
}

} // namespace Flutter::FlutterToVexaManager
