#pragma once

#include "qzserver/link/Client.h"
#include "qzserver/users/Users.h"

namespace QZServer
{

/// What every game and room needs of the server around it.
struct World
{
    const Options& options;
    Users& users;
    std::string baseUrl;
    int64_t now = 0;                    ///< Milliseconds since 1970, as of this poll.
    std::map<uint32_t, Client*> online; ///< The authenticated clients, by user.

    Profile GetProfile(uint32_t userId) const { return users.GetProfile(userId, baseUrl); }

    void Log(const std::string& line) const
    {
        if (options.log)
            options.log(line);
    }
};

} // namespace QZServer
