#pragma once

#include "room/HostSession.h"

#include <cstdint>
#include <string>

namespace Billiards
{

/// The user who plays on this device.
struct QZUserInfo
{
    uint32_t userId = 0;
    std::string token;
    std::string nickName;
    std::string headAvatar;
    double diamond = 9999;
    double goldBean = 9999;
};

struct UserData
{
    void Reset() { *this = {}; }

    std::string Token;
    int32_t Uid = 0;
    std::string NickName;
};

/// What the host, or the standalone login, has told us. It outlives restarts of the start-up chain.
struct Session : QZFrame::HostSession<Session>
{
    /// Gives every value its initial state, and the addresses theirs from the settings.
    static void Reset();

    /// Ids are compared as numbers, so a negative one is never the local user's.
    static bool IsLocalUser(int64_t id) { return id == User.userId; }

    static inline QZUserInfo User;
};

} // namespace Billiards
