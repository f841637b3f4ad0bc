/*
 * Sets up the table scene. InitUI attaches each component to its object by a path under the root,
 * and InitData then copies the table's collider size and border positions into GameController's
 * GameData, from which the free ball and the guide line take their limits. The order matters,
 * because InitData reaches the table through the TableComponent that InitUI has registered.
 */
#include "billiards/game/table/GameEntity.h"

#include "billiards/game/GameController.h"
#include "billiards/game/table/BallComponent.h"
#include "billiards/game/table/CueComponent.h"
#include "billiards/game/table/EffectComponent.h"
#include "billiards/game/table/EndBallComponent.h"
#include "billiards/game/table/FreeBallComponent.h"
#include "billiards/game/table/GuideLineComponent.h"
#include "billiards/game/table/Hole.h"
#include "billiards/game/table/TableComponent.h"
#include "engine/physics/Collider.h"

namespace Billiards
{
void GameEntity::Init()
{
    InitUI();
    InitData();
}

void GameEntity::InitUI()
{
    Engine::Object& root = GetObject();
    FindControl<TableComponent>(root, "Container/TableContainer/Table");
    FindControl<CueComponent>(root, "Container/TableContainer/Cue");
    FindControl<BallComponent>(root, "Container/TableContainer/BallContainer");
    FindControl<GuideLineComponent>(root, "Container/TableContainer/GuideLine");
    FindControl<EndBallComponent>(root, "Container/EndBallContainer");
    FindControl<HoleComponent>(root, "Container/TableContainer/Holes");
    FindControl<FreeBallComponent>(root, "Container/TableContainer/FreeBall");
    FindControl<EffectComponent>(root, "Container/EffectContainer");
}

void GameEntity::InitData()
{
    GameData& data = GameController::Instance().GameData;
    const Engine::Object& table = GetControl<TableComponent>()->GetObject();
    data.TableSize = table.Require<Engine::BoxCollider>().Size();

    // One lookup fills both frames: FreeBallComponent clamps with the local positions,
    // GuideLineComponent compares cast points with the world ones. They are copies taken now, so a
    // table moved or scaled later needs InitData again.
    const auto read = [&](std::string_view path, Engine::Vec2& local, Engine::Vec2& world) {
        const Engine::Object& marker = table.At(path);
        local = marker.LocalPosition();
        world = marker.WorldPosition();
    };
    read("Border/Left", data.TableLeftBorder, data.TableLeftBorderWorldPos);
    read("Border/Right", data.TableRightBorder, data.TableRightBorderWorldPos);
    read("Border/Top", data.TableTopBorder, data.TableTopBorderWorldPos);
    read("Border/Bottom", data.TableBottomBorder, data.TableBottomBorderWorldPos);
}
} // namespace Billiards
