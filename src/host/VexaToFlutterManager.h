#pragma once

#include "host/FlutterEvent.h"
#include "host/FlutterRecords.h"
#include "host/VexaQuitType.h"
#include "host/VexaTrace.h"

#include "engine/core/Callback.h"

#include <cstdint>

/// Everything that the module tells or asks the host. Unless noted, nothing is sent when the module is not hosted.
/// Replies arrive on a later frame, as the `FlutterEvent` named; a request that the host ignores waits for good.
namespace Flutter::VexaToFlutterManager
{

/// `RespBaseInfo`, then `cb`. Without a host `cb` runs at once, with null.
void GetBaseInfo(Engine::Callback<const FlutterBaseInfo*> cb);
/// `RespUserInfo`, then `cb`.
void GetUserInfo(Engine::Callback<const FlutterUserInfo&> cb = {});
/// `SyncRoomInfo`, as if the host had pushed the room.
void GetRoomInfo();
/// `RespUserRelation`.
void GetUserRelation(const std::vector<uint32_t>& userIds);
/// `RespFollowClick`, then `cb`, with "success" or the host's reason.
void FollowClick(uint32_t userId, bool isFollow, Engine::Callback<const std::string&> cb = {});
/// 1 opens the microphone and 0 closes it. `RespMicStatus`.
void OpenMic(int32_t value);
/// `type` is a `VexaQuitType`, or the text of a quit alert. `RespQuitRoom`.
void QuitRoom(const std::string& type);
/// How many `QuitRoom` requests this process has made, hosted or not.
uint64_t QuitRoomsAsked();
/// Sent even when the module is not hosted.
void LeaveSeat();

/// Acknowledges the host's order to switch games. Sent even when the module is not hosted.
void RespSwitchScene();
void SendEnterRoomSuccess(bool firstEnter);
void TakeSeat(int32_t seatPos);
void TapSeat(int32_t seatPos);
/// The edges, in screen pixels, of the area in which the host may draw its chat list.
void SendMessageListPos(double startPos, double endPos, double topPos, double bottomPos);
void SendPlayerPosList(const std::vector<FlutterPlayerPos>& list);
/// 1 while a match is under way, else 0.
void SendGameState(int32_t stateVal);
void SwitchFlutterLayer(bool isShow);
void SwitchRoomHeader(bool isShow);

void OpenGiftPanel();
void OpenChatPanel();
void OpenEmojiPanel();
void OpenChargePanel();
void OpenTaskCenter();

void TrackQuitRoom(const std::string& quitType);
/// `name` is a `VexaTraceName` and `eventType` a `VexaTraceEventType`.
void TraceVexaEvent(const std::string& name, const std::string& eventType);

} // namespace Flutter::VexaToFlutterManager
