#pragma once

namespace Flutter
{

/// The host bridge's keys on the event hub, each with the argument that its listeners take.
enum class FlutterEvent
{
    None = 0,
    SyncSwitchScene = 1,
    /// `FlutterRoomInfo`: a push, or the reply to `GetRoomInfo`.
    SyncRoomInfo = 2,
    /// `std::vector<int32_t>`: the users who are speaking.
    SyncSpeakerList = 3,
    /// `FlutterUserInfo`
    SyncUserInfo = 4,
    SyncQuitRoom = 5,
    SyncCloseRoom = 6,
    /// `FlutterBaseInfo`
    RespBaseInfo = 7,
    /// `FlutterUserInfo`
    RespUserInfo = 8,
    /// `int32_t`: 1 open, 0 closed.
    RespMicStatus = 9,
    /// `std::vector<FlutterUserRelation>`
    RespUserRelation = 10,
    /// `std::string`: "success", or the host's reason.
    RespFollowClick = 11,
    RespQuitRoom = 12,
    /// Emitted by a game once it has taken a `SyncRoomInfo` in.
    UpdateRoomInfo = 13,
};

} // namespace Flutter
