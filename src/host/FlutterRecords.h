#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Flutter
{

/// Who the user is and where they are, as the host answers "GetBaseInfo".
struct FlutterBaseInfo
{
    std::string gameName;
    uint32_t userId = 0;
    uint32_t roomId = 0;
    std::string roomName;
    std::string token;
    std::string lan;
    std::string direction;
    /// Every diamond amount that the host reports is multiplied by this on arrival.
    double multiple = 1.0;
    std::string env = "2";
    std::string app;
    std::string appVersion;
    std::string apiVersion;
};

/// One seat of the host's voice room.
struct FlutterRoomUserInfo
{
    /// 0 for an empty seat.
    uint32_t userId = 0;
    std::string nickName;
    /// From 0; negative for a user without a seat.
    int32_t seatPos = 0;
    int32_t sex = 0;
    /// Address of the head image.
    std::string headAvatar;
    /// 1 while the microphone is open.
    int32_t micStatus = 0;
    bool isLock = false;
    /// Forbidden to speak.
    bool isForbidden = false;
    std::string ring;
    /// Address of the head-frame image.
    std::string frame;
};

struct FlutterRoomInfo
{
    uint32_t roomId = 0;
    std::string roomName;
    uint32_t hotNum = 0;
    bool displayMessage = false;
    std::vector<FlutterRoomUserInfo> userList;
};

/// The user's wallet.
struct FlutterUserInfo
{
    int32_t userId = 0;
    /// Already multiplied by `FlutterBaseInfo::multiple`.
    double diamond = 0;
    double goldBean = 0;
};

struct FlutterUserRelation
{
    uint32_t userId = 0;
    bool isFollow = false;
};

/// Where the head of the player on seat `pos` is drawn, in screen pixels.
struct FlutterPlayerPos
{
    int32_t pos = 0;
    float posX = 0;
    float posY = 0;
    float size = 0;

    std::string ToString() const;
};

} // namespace Flutter
