/*
 * Holds the message names of both directions, so that senders, handlers and the log filter share
 * one spelling. The channel looks a push up by its exact name, upper and lower case included, so a
 * changed text here no longer matches what the host sends.
 */
#pragma once

/// The messages that the host pushes.
namespace Flutter::FlutterToVexa
{
// Its data must hold "gameName" and "app".
inline constexpr const char* SyncSwitchScene = "SyncSwitchScene";
// Its data must hold the room's header fields and the array "userList".
inline constexpr const char* SyncRoomInfo = "SyncRoomInfo";
// Its data is an array of user ids. The channel does not log the text of this message.
inline constexpr const char* SyncSpeakerList = "SyncSpeakerList";
// Null data is logged and otherwise ignored.
inline constexpr const char* SyncUserInfo = "SyncUserInfo";
// The handler does not read the data of this message or of the next.
inline constexpr const char* SyncQuitRoom = "SyncQuitRoom";
inline constexpr const char* SyncCloseRoom = "SyncCloseRoom";
} // namespace Flutter::FlutterToVexa

/// The messages that the module sends.
namespace Flutter::VexaToFlutter
{
// Spelled like the host's push; the namespaces keep the two directions apart.
inline constexpr const char* SyncSwitchScene = "SyncSwitchScene";
inline constexpr const char* GetBaseInfo = "GetBaseInfo";
inline constexpr const char* GetUserInfo = "GetUserInfo";
inline constexpr const char* SendEnterRoomSuccess = "SendEnterRoomSuccess";
inline constexpr const char* TakeSeat = "TakeSeat";
inline constexpr const char* TapSeat = "TapSeat";
inline constexpr const char* SyncMessageListPos = "SyncMessageListPos";
inline constexpr const char* SyncPlayerPos = "SyncPlayerPos";
inline constexpr const char* SendGameState = "SendGameState";
inline constexpr const char* OpenMic = "OpenMic";
inline constexpr const char* SwitchFlutterLayer = "SwitchFlutterLayer";
inline constexpr const char* SwitchRoomHeader = "SwitchRoomHeader";
inline constexpr const char* GetUserRelation = "GetUserRelation";
inline constexpr const char* FollowClick = "FollowClick";
inline constexpr const char* OpenGiftPanel = "OpenGiftPanel";
inline constexpr const char* OpenChatPanel = "OpenChatPanel";
inline constexpr const char* OpenEmojiPanel = "OpenEmojiPanel";
inline constexpr const char* OpenTaskCenter = "OpenTaskCenter";
inline constexpr const char* OpenChargePanel = "OpenChargePanel";
inline constexpr const char* QuitRoom = "QuitRoom";
inline constexpr const char* LeaveSeat = "LeaveSeat";
inline constexpr const char* GetRoomInfo = "GetRoomInfo";
inline constexpr const char* TrackQuitRoom = "TrackQuitRoom";
inline constexpr const char* TraceVexaEvent = "TraceVexaEvent";
} // namespace Flutter::VexaToFlutter
