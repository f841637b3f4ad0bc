/*
 * Sends one-way notices to the host. Functions with arguments pack them into a small JSON object
 * under fixed keys and pass it to `Tell`, which reaches the message channel only when the module
 * is hosted. `RespSwitchScene` calls the channel directly and so skips that check. No reply is
 * awaited, so a caller cannot learn here whether the host acted.
 */
#include "host/VexaToFlutterManager.h"

#include "frame/QZEntry.h"
#include "host/MessageNames.h"
#include "host/VexaMessageManager.h"

namespace Flutter::VexaToFlutterManager
{
namespace
{

// Without a host this never calls `Instance()`, so a notice does not create the channel by itself.
// `data` stays null for a notice that is nothing but its name.
void Tell(const char* name, Json data = nullptr)
{
    if (QZFrame::QZEntry::IsFlutter())
        VexaMessageManager::Instance().SendMsgToFlutterInput({.name = name, .data = std::move(data)});
}

} // namespace

void RespSwitchScene()
{
    VexaMessageManager::Instance().SendMsgToFlutterInput({.name = VexaToFlutter::SyncSwitchScene});
}

void SendPlayerPosList(const std::vector<FlutterPlayerPos>& list)
{
    // Starts as an array so that an empty list is sent as `[]`; a default `Json` would stay null.
    Json positions = Json::array();
    for (const FlutterPlayerPos& position : list)
        positions.push_back(ToJson(position));
    Tell(VexaToFlutter::SyncPlayerPos, {{"playerPosList", std::move(positions)}});
}

void SendEnterRoomSuccess(bool firstEnter)
{
    Tell(VexaToFlutter::SendEnterRoomSuccess, {{"isFirstEnter", firstEnter}});
}

void TakeSeat(int32_t seatPos)
{
    // Seat 3 goes out as `{"pos": 3}`.
    Tell(VexaToFlutter::TakeSeat, {{"pos", seatPos}});
}

void TapSeat(int32_t seatPos)
{
    Tell(VexaToFlutter::TapSeat, {{"pos", seatPos}});
}

void SendMessageListPos(double startPos, double endPos, double topPos, double bottomPos)
{
    Tell(VexaToFlutter::SyncMessageListPos,
         {{"start", startPos}, {"end", endPos}, {"top", topPos}, {"bottom", bottomPos}});
}

void SendGameState(int32_t stateVal)
{
    Tell(VexaToFlutter::SendGameState, {{"state", stateVal}});
}

void SwitchFlutterLayer(bool isShow)
{
    Tell(VexaToFlutter::SwitchFlutterLayer, {{"visible", isShow}});
}

void SwitchRoomHeader(bool isShow)
{
    Tell(VexaToFlutter::SwitchRoomHeader, {{"visible", isShow}});
}

void OpenGiftPanel()
{
    Tell(VexaToFlutter::OpenGiftPanel);
}

void OpenChatPanel()
{
    Tell(VexaToFlutter::OpenChatPanel);
}

void OpenEmojiPanel()
{
    Tell(VexaToFlutter::OpenEmojiPanel);
}

void OpenChargePanel()
{
    Tell(VexaToFlutter::OpenChargePanel);
}

void OpenTaskCenter()
{
    Tell(VexaToFlutter::OpenTaskCenter);
}

void TrackQuitRoom(const std::string& quitType)
{
    Tell(VexaToFlutter::TrackQuitRoom, {{"quitType", quitType}});
}

void TraceVexaEvent(const std::string& name, const std::string& eventType)
{
    Tell(VexaToFlutter::TraceVexaEvent, {{"vexa_event_name", name}, {"vexa_event_type", eventType}});
}

} // namespace Flutter::VexaToFlutterManager
