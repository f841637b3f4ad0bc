/*
 * Turns a server player message or a host user record into a PlayerData, and maps ball groups to
 * and from the wire enum. What a source does not carry keeps its default: FromData leaves the
 * microphone and lock fields alone, while FromFlutter leaves PlayerId at 0 and BallType at None.
 */
#include "billiards/room/PlayerData.h"

#include "frame/util/EnumName.h"
#include "host/FlutterRecords.h"
#include "protocol/billiards/billiardsStructs.pb.h"
#include "protocol/common/DisplayName.h"

#include <fmt/core.h>

namespace Billiards
{

// The message has one id, which fills both Uid and PlayerId, so a lookup by either finds the same
// player.
PlayerData PlayerData::FromData(const Pb::Billiards::PlayerInfo& info)
{
    return {.Uid = static_cast<int32_t>(info.id()),
            .PlayerId = static_cast<int32_t>(info.id()),
            .NickName = info.nicename(),
            .IsReady = info.isready(),
            .Sex = info.sex(),
            .BallType = static_cast<EnumBallType>(info.ballcolortype()),
            .Pos = static_cast<int32_t>(info.pos()),
            .IsStarter = info.isstarter(),
            .Icon = info.icon()};
}

PlayerData PlayerData::FromFlutter(const Flutter::FlutterRoomUserInfo& userInfo)
{
    return {.Uid = static_cast<int32_t>(userInfo.userId),
            .NickName = userInfo.nickName,
            .Sex = static_cast<PbBase::EnumSex>(userInfo.sex),
            .Pos = userInfo.seatPos,
            .Icon = userInfo.headAvatar,
            .micStatus = userInfo.micStatus,
            .isLock = userInfo.isLock,
            .isForbidden = userInfo.isForbidden,
            .frame = userInfo.frame};
}

// None does not survive a round trip: it goes out as Solid, and FromPbBallType then reads Solid.
Pb::Billiards::BallType PlayerData::ConvertToPbBallType(EnumBallType ballType)
{
    return ballType == EnumBallType::Stripe ? Pb::Billiards::Stripe : Pb::Billiards::Solid;
}

EnumBallType PlayerData::FromPbBallType(Pb::Billiards::BallType ballType)
{
    switch (ballType)
    {
    case Pb::Billiards::Solid: return EnumBallType::Solid;
    case Pb::Billiards::Stripe: return EnumBallType::Stripe;
    // A number outside the two groups ends here, so it cannot turn into a stray EnumBallType.
    default: return EnumBallType::None;
    }
}

void PlayerData::Reset()
{
    IsReady = false;
    Uid = PlayerId = 0;
    NickName = Icon = "";
    Sex = {};
    BallType = EnumBallType::None;
}

std::string PlayerData::ToString() const
{
    return fmt::format("Uid = {0}, PlayerId = {1}, NickName = {2}, IsReady = {3}, Sex = {4}, BallType = {5}, Pos = {6}",
                       Uid, PlayerId, NickName, IsReady ? "True" : "False", PbBase::DisplayName(Sex),
                       QZFrame::EnumName(BallType), Pos);
}

} // namespace Billiards
