#include "ludo/Components.h"

#include "engine/content/ComponentRegistry.h"
#include "ludo/room/Entry.h"
#include "ludo/room/Session.h"
#include "ludo/room/TestEntry.h"

namespace Ludo
{

void RegisterComponents()
{
    auto& registry = Engine::Use<Engine::ComponentRegistry>();
    registry.Add<Entry>("LudoEntry");
    registry.Add<TestEntry>("LudoTestEntry");
    Session::Reset();
}

} // namespace Ludo
