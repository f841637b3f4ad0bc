#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Flutter
{
struct FlutterRoomUserInfo;
}
namespace Pb::Billiards
{
class PlayerInfo;
}

namespace Billiards
{

/// One seat of the room, or a user without one.
struct RoomUserData
{
    void ResolveMsgFromFlutter(const Flutter::FlutterRoomUserInfo& info);
    void ResolveMsgFromPB(const Pb::Billiards::PlayerInfo& info);

    /// 0 for an empty seat.
    int32_t UserId = 0;
    std::string NickName;
    /// Negative for a user without a seat.
    int32_t SeatPos = 0;
    int32_t Sex = 0;
    std::string HeadAvatar;
    /// 1 while the microphone is open.
    int32_t MicStatus = 0;
    bool IsLock = false;
    /// Forbidden to speak.
    bool IsForbidden = false;
    std::string Frame;
};

/// The host's voice room, as the host or the server last described it.
class RoomData
{
public:
    using User = std::shared_ptr<RoomUserData>;

    /// Throws when the seat is taken. Any number of users can be without a seat.
    User AddUserData(RoomUserData user);
    void ClearUserData();
    /// Forgets the room's id and its seats.
    void Reset();
    /// Forgets its name and heat as well.
    void Clean();

    User GetUser(int32_t pos) const;
    User GetUserById(uint32_t uid) const;
    /// The first free one of the host's four seats, or -1.
    int32_t GetEmptyPos() const;
    bool IsOnSeat() const { return Self && Self->SeatPos >= 0; }
    /// Nobody sits on a lower seat than the local user.
    bool IsStarter() const;
    int SeatUserCount() const;

    uint32_t RoomId = 0;
    std::string RoomName;
    uint32_t HotNum = 0;
    /// The host shows its chat messages.
    bool displayMessage = false;
    User Self;

private:
    /// In the order in which they were added.
    std::vector<User> UserDic;
};

} // namespace Billiards
