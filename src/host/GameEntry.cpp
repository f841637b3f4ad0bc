/*
 * Logs that the scene is up, then calls `Instance()`, which creates the channel if needed.
 */
#include "host/GameEntry.h"

#include "engine/core/Log.h"
#include "host/VexaMessageManager.h"

namespace vexa2flutter
{

void GameEntry::OnCreate()
{
    Engine::Log::Info("The game scene is up and waits for the host");
    Flutter::VexaMessageManager::Instance().Init();
}

} // namespace vexa2flutter
