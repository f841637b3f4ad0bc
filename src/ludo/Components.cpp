/*
 * Registers the two entry components under the names that templates use, resets the session, and
 * adds the rank and login panels, so it has to run before a template names either entry.
 */
#include "ludo/Components.h"

#include "engine/content/ComponentRegistry.h"
#include "frame/ui/PanelRegistry.h"
#include "ludo/room/Entry.h"
#include "ludo/room/Session.h"
#include "ludo/room/TestEntry.h"
#include "ludo/room/rank/UIRank.h"
#include "ludo/room/standalone/UILoginBK.h"

namespace Ludo
{

void RegisterComponents()
{
    auto& registry = Engine::Use<Engine::ComponentRegistry>();
    registry.Add<Entry>("LudoEntry");
    registry.Add<TestEntry>("LudoTestEntry");
    Session::Reset();

    auto& panels = Engine::Use<QZFrame::PanelRegistry>();
    panels.Add<UIRank>();
    panels.Add<UILoginBK>();
}

} // namespace Ludo
