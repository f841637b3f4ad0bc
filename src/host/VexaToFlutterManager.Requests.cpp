/*
 * Asks the host for data or actions and turns each reply into an event, a callback or a log line.
 * A request goes through `Ask`, which needs a host, or `AlwaysAsk`, which does not; both leave a
 * reader with the message channel until the reply comes. The reader parses the JSON, raises its
 * event if there is one, and then runs the caller's callback. Base info is kept in
 * `FlutterData::BaseInfo`, which the reading of user info also relies on.
 */
#include "host/VexaToFlutterManager.h"

#include "frame/log/QZLog.h"
#include "host/FlutterData.h"
#include "host/HostEvents.h"
#include "host/MessageNames.h"
#include "host/Secrets.h"
#include "host/VexaMessageManager.h"

namespace Flutter::VexaToFlutterManager
{
namespace
{

using ReplyReader = std::function<void(const Json& data)>;

uint64_t quitRoomsAsked = 0;

/// `read` is given the reply's data, unless that is null.
void AlwaysAsk(const char* name, Json data, ReplyReader read)
{
    // `name` is held as a bare pointer until the reply comes, so it must point to text that lives
    // that long, as a constant does.
    const auto onReply = [name, read = std::move(read)](const MessageHandler& reply) {
        if (const Json* replyData = reply.getData<Json::object_t>())
            read(*replyData);
        else
            QZLog::LogOrange(std::string("Flutter ") + name + " data = null");
    };
    VexaMessageManager::Instance().SendMsgToFlutterReq({.name = name, .data = std::move(data), .callBack = onReply});
}

// Without a host the request is dropped and `read` never runs. A caller that must be answered in
// that case has to see to it beforehand, as `GetBaseInfo` does.
void Ask(const char* name, Json data, ReplyReader read)
{
    if (QZFrame::QZEntry::IsFlutter())
        AlwaysAsk(name, std::move(data), std::move(read));
}

std::string Line(const char* heading, const Json& data)
{
    return heading + WithoutSecrets(ToText(data));
}

} // namespace

void GetBaseInfo(Engine::Callback<const FlutterBaseInfo*> cb)
{
    if (!QZFrame::QZEntry::IsFlutter())
        return cb(nullptr);
    Ask(VexaToFlutter::GetBaseInfo, nullptr, [cb](const Json& data) {
        // The shared record is filled first, so that the event's listeners and `cb` see the new
        // values. `cb` gets the address of that record, not a copy.
        ReadInto(FlutterData::BaseInfo, data);
        EmitIfListening(FlutterEvent::RespBaseInfo, FlutterData::BaseInfo);
        cb(&FlutterData::BaseInfo);
    });
}

void GetUserInfo(Engine::Callback<const FlutterUserInfo&> cb)
{
    Ask(VexaToFlutter::GetUserInfo, nullptr, [cb](const Json& data) {
        // The multiple is the one held when the reply arrives, so base info has to be in by then.
        // `wallet` is a local, so `cb` must copy whatever it wants to keep.
        const FlutterUserInfo wallet = ReadUserInfo(data, FlutterData::BaseInfo.multiple);
        EmitIfListening(FlutterEvent::RespUserInfo, wallet);
        cb(wallet);
    });
}

void GetRoomInfo()
{
    Ask(VexaToFlutter::GetRoomInfo, nullptr, [](const Json& data) {
        QZLog::Log(Line("Flutter GetRoomInfo Resp data:", data));
        FlutterRoomInfo room;
        ReadInto(room, data);
        EmitIfListening(FlutterEvent::SyncRoomInfo, room);
    });
}

void GetUserRelation(const std::vector<uint32_t>& userIds)
{
    Ask(VexaToFlutter::GetUserRelation, {{"userIds", userIds}}, [](const Json& data) {
        QZLog::LogOrange(Line("Flutter GetUserRelation data = ", data));
        std::vector<FlutterUserRelation> relations;
        // The reply lists its relation records under `userIds`, the key that carries plain ids in
        // the request.
        for (const Json& relation : ArrayMember(data, "userIds"))
            relations.push_back(ReadUserRelation(relation));
        EmitIfListening(FlutterEvent::RespUserRelation, relations);
    });
}

void FollowClick(uint32_t userId, bool isFollow, Engine::Callback<const std::string&> cb)
{
    Ask(VexaToFlutter::FollowClick, {{"userId", userId}, {"isFollow", isFollow}}, [cb](const Json& data) {
        QZLog::LogOrange(Line("Flutter FollowClick data = ", data));
        const std::string result = Read<bool>(data, "success") ? "success" : Read<std::string>(data, "msg");
        EmitIfListening(FlutterEvent::RespFollowClick, result);
        cb(result);
    });
}

void OpenMic(int32_t value)
{
    Ask(VexaToFlutter::OpenMic, {{"value", value}}, [](const Json& data) {
        QZLog::LogOrange(Line("Flutter OpenMic data = ", data));
        const auto errcode = Read<int32_t>(data, "errcode");
        const auto micStatus = Read<int32_t>(data, "value");
        // A refusal is only logged: no event tells the listeners that the microphone stayed as it
        // was.
        if (errcode == 0)
            EmitIfListening(FlutterEvent::RespMicStatus, micStatus);
    });
}

void QuitRoom(const std::string& type)
{
    // Stays outside `Ask`, which does nothing without a host; counted in the reply, unanswered
    // requests would be missed as well.
    ++quitRoomsAsked;
    Ask(VexaToFlutter::QuitRoom, {{"type", type}}, [](const Json& data) {
        QZLog::Log(Line("Flutter QuitRoom Resp data:", data));
        if (Read<int32_t>(data, "errcode") == 0)
            EmitIfListening(FlutterEvent::RespQuitRoom);
    });
}

uint64_t QuitRoomsAsked()
{
    return quitRoomsAsked;
}

void LeaveSeat()
{
    AlwaysAsk(VexaToFlutter::LeaveSeat, nullptr,
              [](const Json& data) { QZLog::Log(Line("Flutter LeaveSeat data = ", data)); });
}

} // namespace Flutter::VexaToFlutterManager
