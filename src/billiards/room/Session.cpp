/*
 * Restores the host values, default head icon address and user to initial state.
 */
#include "billiards/room/Session.h"

#include "engine/platform/Settings.h"

namespace Billiards
{

void Session::Reset()
{
    ResetHostValues();
    DefaultHeadIconPath = Engine::Use<Engine::Settings>().Text("DefaultHeadUrl");
    User = {};
}

} // namespace Billiards
