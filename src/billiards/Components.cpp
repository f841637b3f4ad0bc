/*
 * Resets the session and then registers the billiards components and panels, the match's own ones
 * through RegisterGameComponents.
 */
#include "billiards/Components.h"

#include "billiards/game/Components.h"
#include "billiards/room/Entry.h"
#include "billiards/room/Session.h"
#include "billiards/room/screens/UIResult.h"
#include "billiards/room/standalone/UILoginBK.h"
#include "engine/content/ComponentRegistry.h"
#include "frame/ui/PanelRegistry.h"

namespace Billiards
{

void RegisterComponents()
{
    Session::Reset();
    RegisterGameComponents();
    // Content finds the type by this string, so both have to change together.
    Engine::Use<Engine::ComponentRegistry>().Add<Entry>("BilliardsEntry");
    Engine::Use<QZFrame::PanelRegistry>().Add<UIResult>();
    Engine::Use<QZFrame::PanelRegistry>().Add<UILoginBK>();
}

} // namespace Billiards
