/*
 * Sets up the match's HUD by binding each component to its named child of the panel, and passes
 * the panel's pause changes on to GameController. Init is the entry point: it builds the controls
 * first and only then reports the match to the host.
 */
#include "billiards/game/hud/UIGame.h"

#include "billiards/game/GameController.h"
#include "billiards/game/hud/AngleComponent.h"
#include "billiards/game/hud/CountDownComponent.h"
#include "billiards/game/hud/GameTipsComponent.h"
#include "billiards/game/hud/PlayerComponent.h"
#include "billiards/game/hud/PowerComponent.h"
#include "billiards/game/hud/TargetBallComponent.h"
#include "billiards/game/hud/VsComponent.h"
#include "host/VexaToFlutterManager.h"

namespace Billiards
{
void UIGame::Init()
{
    constexpr int32_t matchOnScreen = 1;
    InitUI();
    Flutter::VexaToFlutterManager::SendGameState(matchOnScreen);
}

void UIGame::InitUI()
{
    Engine::Object& root = GetObject();
    FindControl<AngleComponent>(root, "Angle");
    FindControl<PowerComponent>(root, "Power");
    FindControl<PlayerComponent>(root, "PlayerContainer");
    FindControl<TargetBallComponent>(root, "TargetBall");
    FindControl<GameTipsComponent>(root, "GameTips");
    FindControl<CountDownComponent>(root, "CountDown");
    FindControl<VsComponent>(root, "VS");
}

Engine::Vec2 UIGame::InverseTransformVector(Engine::Vec2 vector) const
{
    // The vector is converted as a direction, not as a point, so it suits offsets and drags rather
    // than positions.
    return GetObject().LocalToWorld().Inverse().Direction(vector);
}

void UIGame::OnPause(bool paused)
{
    GameController::Instance().SetApplicationPause(paused);
}
} // namespace Billiards
