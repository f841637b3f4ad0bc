#pragma once

#include "room/HostSession.h"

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
struct Session : QZFrame::HostSession<Session>
{
    /// Gives every value its initial state, and the default head its address from the settings.
    static void Reset();

    static inline QZUserInfo User;
};

} // namespace Ludo
