#pragma once

#include "billiards/game/model/GameEnums.h"

#include <string>

namespace Flutter
{
struct FlutterRoomUserInfo;
}
namespace PbBase
{
enum EnumSex : int;
}
namespace Pb::Billiards
{
class PlayerInfo;
enum BallType : int;
} // namespace Pb::Billiards

namespace Billiards
{

/// One of the two players at the table.
struct PlayerData
{
    static PlayerData FromData(const Pb::Billiards::PlayerInfo& info);
    static PlayerData FromFlutter(const Flutter::FlutterRoomUserInfo& userInfo);
    /// Whatever is not `Stripe` goes as `Solid`.
    static Pb::Billiards::BallType ConvertToPbBallType(EnumBallType ballType);
    /// Whatever is no group reads as `None`.
    static EnumBallType FromPbBallType(Pb::Billiards::BallType ballType);

    EnumPosType PosType() const { return static_cast<EnumPosType>(Pos); }
    bool IsLeft() const { return Pos == 0; }
    void Reset();
    std::string ToString() const;

    /// The account.
    int32_t Uid = 0;
    int32_t PlayerId = 0;
    std::string NickName;
    bool IsReady = false;
    PbBase::EnumSex Sex{};
    /// `None` until the server assigns the groups.
    EnumBallType BallType = EnumBallType::None;
    /// The side, 0 or 1, as the server sent it: check it before it indexes anything.
    int32_t Pos = 0;
    bool IsStarter = false;
    /// Address of the head image.
    std::string Icon;

    // Known only from the host.
    int32_t micStatus = 1;
    bool isLock = false;
    bool isForbidden = false;
    std::string frame;
};

} // namespace Billiards
