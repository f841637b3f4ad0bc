/*
 * Ties three component types to the strings under which content names them. A string changed here
 * no longer matches the content that uses it.
 */
#include "billiards/game/Components.h"

#include "billiards/game/hud/DimUnlessAiming.h"
#include "billiards/game/support/Adaption.h"
#include "engine/content/ComponentRegistry.h"

namespace Billiards
{
void RegisterGameComponents()
{
    auto& registry = Engine::Use<Engine::ComponentRegistry>();
    registry.Add<DimUnlessAiming>("DimUnlessAiming");
    registry.Add<GameCameraAdaption>("GameCameraAdaption");
    registry.Add<TransformAdaption>("TransformAdaption");
}
} // namespace Billiards
