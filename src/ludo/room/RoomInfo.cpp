/*
 * Fills room users from server messages or host records, keeps them in userDic and answers
 * questions about seats. Lookups run through the list and give null when nobody matches; a pointer
 * they return lies inside userDic and must not be kept across a change of it.
 */
#include "ludo/room/RoomInfo.h"

#include "host/FlutterRecords.h"
#include "ludo/room/Session.h"
#include "protocol/ludo/ludoStructs.pb.h"

#include <algorithm>

namespace Ludo
{

void RoomUserInfo::ResolveMsg(const Pb::Ludo::LudoUserInfo& message)
{
    userId = message.userid();
    nickName = message.nickname();
    seatPos = static_cast<int32_t>(message.seat());
}

void RoomUserInfo::ResolveMsgFromFlutter(const Flutter::FlutterRoomUserInfo& info)
{
    userId = info.userId;
    nickName = info.nickName;
    seatPos = info.seatPos;
    sex = info.sex;
    headAvatar = info.headAvatar;
    micStatus = info.micStatus;
    isLock = info.isLock;
    isForbidden = info.isForbidden;
    frame = info.frame;
}

const RoomUserInfo* RoomInfo::Self() const
{
    return GetUserById(Session::User.userId);
}

const RoomUserInfo* RoomInfo::GetUser(int32_t pos) const
{
    const auto found = std::ranges::find(userDic, pos, &RoomUserInfo::seatPos);
    return found == userDic.end() ? nullptr : &*found;
}

const RoomUserInfo* RoomInfo::GetUserById(uint32_t uid) const
{
    const auto found = std::ranges::find(userDic, uid, &RoomUserInfo::userId);
    return found == userDic.end() ? nullptr : &*found;
}

int32_t RoomInfo::SeatUserCount() const
{
    return static_cast<int32_t>(std::ranges::count_if(userDic, &RoomUserInfo::IsSeated));
}

bool RoomInfo::GetIsStarter() const
{
    const RoomUserInfo* self = Self();
    const auto sitsLower = [self](const RoomUserInfo& user) { return user.IsSeated() && user.seatPos < self->seatPos; };
    // The null test comes first because the lambda reads through self. With seats 1 and 3 taken,
    // the user on 1 is the starter.
    return self && std::ranges::none_of(userDic, sitsLower);
}

std::optional<int32_t> RoomInfo::FirstFreeSeat() const
{
    // An entry whose user id is 0 counts as a free seat too.
    for (int32_t pos = 0; pos < gamePlayerCount; ++pos)
        if (const RoomUserInfo* user = GetUser(pos); !user || user->userId == 0)
            return pos;
    return std::nullopt;
}

void RoomInfo::Put(RoomUserInfo user)
{
    // One entry per seat: a newcomer replaces the holder, unless the holder is the local user, who
    // stays.
    const auto held = std::ranges::find(userDic, user.seatPos, &RoomUserInfo::seatPos);
    if (held == userDic.end())
        userDic.push_back(std::move(user));
    else if (held->userId != Session::User.userId)
        *held = std::move(user);
}

void RoomInfo::Clean()
{
    *this = {};
}

} // namespace Ludo
