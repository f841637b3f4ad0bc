#include "billiards/game/support/Adaption.h"

#include "billiards/game/support/Utility.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace Billiards
{
void GameCameraAdaption::OnStart()
{
    constexpr float designHalfHeight = 5;
    GetObject().Require<Engine::Camera>().SetSize(designHalfHeight / Utility::GetCanvasRadio());
}

void TransformAdaption::OnStart()
{
    GetObject().SetLocalScale(GetObject().LocalScale() / Utility::GetCanvasRadio());
}
} // namespace Billiards
