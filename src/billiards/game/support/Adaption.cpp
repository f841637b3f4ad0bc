#include "billiards/game/support/Adaption.h"

#include "billiards/game/support/Utility.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

#include <algorithm>

namespace Billiards
{
namespace
{
/// How much more of the world's height this screen shows than the design size does.
float HeightFactor()
{
    // Anything wider than 9:16, such as a tablet, would lose the ends of the table, and shows more width instead.
    constexpr float widest = (9.0f / 16) / (750.0f / 1334);
    return 1 / std::min(Utility::GetCanvasRadio(), widest);
}
} // namespace

void GameCameraAdaption::OnStart()
{
    constexpr float designHalfHeight = 5;
    GetObject().Require<Engine::Camera>().SetSize(designHalfHeight * HeightFactor());
}

void TransformAdaption::OnStart()
{
    GetObject().SetLocalScale(GetObject().LocalScale() * HeightFactor());
}
} // namespace Billiards
