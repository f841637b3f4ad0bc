#pragma once

#include "engine/task/Task.h"

namespace Ludo
{

struct AuthController
{
    /// Authenticates with the session's token and goes on into the session's room. Without a host, and unless this
    /// follows a reconnection, the user chooses the room first. When the connection closes before the reply, the host
    /// gets its header back and nothing else follows.
    static Engine::Task<> ProcessAuth(bool isRelink);
};

} // namespace Ludo
