#pragma once

#include "engine/task/Task.h"

namespace Ludo
{

struct AuthController
{
    /// Authenticates with the session's token and goes on into the session's room. Without a host the user chooses the
    /// room first, and a reconnection goes back only to a room that was entered. When the connection closes before the
    /// reply, the host gets its header back and nothing else follows. A run that is ending enters no room.
    static Engine::Task<> ProcessAuth(bool isRelink);
};

} // namespace Ludo
