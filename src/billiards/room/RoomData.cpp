/*
 * Models the voice room's seats from host or server records. AddUserData stores shared records and
 * points Self at the local user's; the queries search that list, which may also hold users without
 * a seat and empty seats with user id 0. A listing is replaced by ClearUserData followed by one
 * AddUserData for each entry.
 */
#include "billiards/room/RoomData.h"

#include "billiards/room/Session.h"
#include "host/FlutterRecords.h"
#include "protocol/billiards/billiardsStructs.pb.h"

#include <algorithm>

namespace Billiards
{
namespace
{

constexpr int32_t HostSeats = 4;

bool IsSeated(const RoomData::User& user)
{
    return user->SeatPos >= 0 && user->UserId > 0;
}

} // namespace

void RoomUserData::ResolveMsgFromFlutter(const Flutter::FlutterRoomUserInfo& info)
{
    UserId = static_cast<int32_t>(info.userId);
    NickName = info.nickName;
    SeatPos = info.seatPos;
    Sex = info.sex;
    HeadAvatar = info.headAvatar;
    MicStatus = info.micStatus;
    IsLock = info.isLock;
    IsForbidden = info.isForbidden;
    Frame = info.frame;
}

void RoomUserData::ResolveMsgFromPB(const Pb::Billiards::PlayerInfo& info)
{
    UserId = static_cast<int32_t>(info.id());
    NickName = info.nicename();
    SeatPos = static_cast<int32_t>(info.pos());
    Sex = info.sex();
    HeadAvatar = info.icon();
}

RoomData::User RoomData::AddUserData(RoomUserData user)
{
    // Unseated users skip the test, since several may share the same negative SeatPos.
    if (user.SeatPos >= 0 && GetUser(user.SeatPos))
        throw std::runtime_error("Seat " + std::to_string(user.SeatPos) + " is listed twice");
    const User added = UserDic.emplace_back(std::make_shared<RoomUserData>(std::move(user)));
    if (Session::IsLocalUser(added->UserId))
        Self = added;
    return added;
}

void RoomData::ClearUserData()
{
    UserDic.clear();
    Self.reset();
}

void RoomData::Reset()
{
    RoomId = 0;
    UserDic.clear();
}

void RoomData::Clean()
{
    Reset();
    RoomName.clear();
    HotNum = 0;
}

RoomData::User RoomData::GetUser(int32_t pos) const
{
    const auto found = std::ranges::find(UserDic, pos, &RoomUserData::SeatPos);
    return found == UserDic.end() ? nullptr : *found;
}

RoomData::User RoomData::GetUserById(uint32_t uid) const
{
    const auto found = std::ranges::find(UserDic, int64_t{uid}, &RoomUserData::UserId);
    return found == UserDic.end() ? nullptr : *found;
}

int32_t RoomData::GetEmptyPos() const
{
    // A seat is free when nobody is listed on it or when its entry has user id 0. With user 7 on
    // seat 0 and an empty entry on seat 1, the answer is 1.
    for (int32_t pos = 0; pos < HostSeats; ++pos)
        if (const User user = GetUser(pos); !user || user->UserId == 0)
            return pos;
    return -1;
}

bool RoomData::IsStarter() const
{
    // Entries of empty seats do not count: a local user on seat 2 is still first when seats 0 and
    // 1 have user id 0.
    return Self && std::ranges::none_of(
                       UserDic, [this](const User& user) { return IsSeated(user) && user->SeatPos < Self->SeatPos; });
}

int RoomData::SeatUserCount() const
{
    return static_cast<int>(std::ranges::count_if(UserDic, IsSeated));
}

} // namespace Billiards
