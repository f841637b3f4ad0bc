/*
 * Puts the static session values back to their starting state; the user is replaced whole, so
 * token and balances go too.
 */
#include "ludo/room/Session.h"

#include "engine/platform/Settings.h"

namespace Ludo
{

void Session::Reset()
{
    ResetHostValues();
    Lan = "zh_CN";
    Multiple = 1;
    App.clear();
    DefaultHeadIconPath = Engine::Use<Engine::Settings>().Text("DefaultHeadUrl");
    User = {};
}

} // namespace Ludo
