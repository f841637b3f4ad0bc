#include "billiards/Components.h"

#include "billiards/game/Components.h"
#include "billiards/room/Entry.h"
#include "billiards/room/Session.h"
#include "engine/content/ComponentRegistry.h"

namespace Billiards
{

void RegisterComponents()
{
    Session::Reset();
    RegisterGameComponents();
    Engine::Use<Engine::ComponentRegistry>().Add<Entry>("BilliardsEntry");
}

} // namespace Billiards
