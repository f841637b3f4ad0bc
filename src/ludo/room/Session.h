#pragma once

#include <cstdint>
#include <string>

namespace Ludo
{

/// The user who plays on this device.
struct QZUserInfo
{
    uint32_t userId = 0;
    std::string token;
    std::string nickName;
    std::string headAvatar;
    double diamond = 0; ///< In display units: the wire carries hundredths.
    double goldBean = 0;
};

/// What the host, or the standalone login, has told us. It outlives restarts of the start-up chain.
class Session
{
public:
    Session() = delete;

    /// Gives every value its initial state, and the default head its address from the settings.
    static void Reset();

    static bool IsDev() { return Env == "2" || Env == "1"; }

    static std::string DefaultHeadIconPath;
    static std::string ABVersion;
    static std::string GameName;
    static uint32_t RoomId;
    static std::string RoomName;
    static std::string Token;
    static std::string Lan;
    static std::string Direction;
    static double Multiple; ///< Diamond prices are shown multiplied by this.
    static std::string Env;
    static std::string App;
    static std::string AppVersion;
    static std::string ApiVersion;
    static QZUserInfo User;
};

} // namespace Ludo
