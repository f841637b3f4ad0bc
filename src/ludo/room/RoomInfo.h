#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Flutter
{
struct FlutterRoomUserInfo;
}

namespace Pb::Ludo
{
class LudoUserInfo;
}

namespace Ludo
{

/// One seat of the room, or one member who has no seat.
struct RoomUserInfo
{
    void ResolveMsg(const Pb::Ludo::LudoUserInfo& message);
    void ResolveMsgFromFlutter(const Flutter::FlutterRoomUserInfo& info);

    bool IsSeated() const { return seatPos >= 0 && userId != 0; }
    bool IsMicOpen() const { return micStatus == 1; }

    uint32_t userId = 0; ///< 0 on an empty seat.
    std::string nickName;
    int32_t seatPos = -1; ///< Negative when not seated.
    std::string headAvatar;
    int32_t micStatus = 0;
    bool isLock = false;
    bool isForbidden = false; ///< The microphone is banned.
    std::string frame;
    int32_t sex = 1;
};

/// Our copy of the room. Every seat list replaces all records, so look one up afresh and do not keep the pointer.
struct RoomInfo
{
    const RoomUserInfo* Self() const;
    const RoomUserInfo* GetUser(int32_t pos) const;
    const RoomUserInfo* GetUserById(uint32_t uid) const;
    int32_t SeatUserCount() const;
    std::optional<int32_t> FirstFreeSeat() const;

    /// Whether the local user may start the match: nobody sits on a lower seat.
    bool GetIsStarter() const;

    /// Stores the record under its position. Of two there, the local user's is kept, and otherwise the later one.
    void Put(RoomUserInfo user);
    void Clean();

    uint32_t roomId = 0;
    std::string roomName;
    uint32_t hotNum = 0;
    uint32_t ownId = 0;
    int32_t gamePlayerCount = 4;
    std::vector<RoomUserInfo> userDic; ///< One record for each seat position, in the order of arrival.
};

} // namespace Ludo
