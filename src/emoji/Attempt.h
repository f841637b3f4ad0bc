#pragma once

#include "engine/core/Log.h"

#include <string>

namespace EM_Emoji
{

/// Runs `action`; a failure is logged after `prefix` as a plain line. Answers whether it ran to its end.
template <class Action>
bool Attempt(const char* prefix, Action action)
{
    try
    {
        action();
        return true;
    }
    catch (const std::exception& failure)
    {
        Engine::Log::Info(std::string(prefix) + failure.what());
        return false;
    }
}

} // namespace EM_Emoji
