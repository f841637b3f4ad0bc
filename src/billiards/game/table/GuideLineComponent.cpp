#include "billiards/game/table/GuideLineComponent.h"

#include "billiards/game/GameController.h"
#include "billiards/game/model/CGameData.h"
#include "billiards/game/support/Utility.h"
#include "billiards/game/table/Ball.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"

namespace Billiards
{
using Engine::Vec2;

namespace
{
/// The balls and the cushions.
constexpr uint32_t DefaultLayer = 1u << 0;
constexpr float Diameter = 2 * CGameData::BallRadius;

/// The outward normal of the cushion that a point lies on; empty for a point inside all four markers.
std::optional<Vec2> CushionAt(Vec2 point)
{
    const GameData& table = GameController::Instance().GameData;
    if (point.y > table.TableTopBorderWorldPos.y)
        return Vec2(0, 1);
    if (point.y < table.TableBottomBorderWorldPos.y)
        return Vec2(0, -1);
    if (point.x < table.TableLeftBorderWorldPos.x)
        return Vec2(-1, 0);
    if (point.x > table.TableRightBorderWorldPos.x)
        return Vec2(1, 0);
    return std::nullopt;
}

/// The rotation that turns a picture's up towards a direction.
float RotationTowards(Vec2 direction)
{
    return Utility::GetAngleByVector2(direction) - 90;
}
} // namespace

void GuideLineComponent::OnCreate()
{
    _drawLinePic = GetObject().At("DrawLine");
    _drawCircle = GetObject().At("DrawCircle");
    _drawCirCleWhite = GetObject().At("DrawCircle/White");
    _drawCircleRed = GetObject().At("DrawCircle/Red");
    _reflectedLine = GetObject().At("ReflectedLine");
}

void GuideLineComponent::Show()
{
    GetObject().SetActive(true);
}

void GuideLineComponent::Hide()
{
    GetObject().SetActive(false);
}

void GuideLineComponent::DrawGuideLine(float angle, const Ball& whiteBall)
{
    Show();
    ShowGuideLine(Utility::GetVector2ByAngle(angle) * Vec2(1, -1), whiteBall, CGameData::BallRadius);
}

void GuideLineComponent::ShowGuideLine(Vec2 direction, const Ball& whiteBall, float radius)
{
    ResetData();
    HideReflectedLine();

    const Vec2 white = whiteBall.Position();
    const Vec2 ahead = white + direction * (radius + 0.1f);
    const auto& collider = whiteBall.GetObject().Require<Engine::Collider>();
    const float castRadius = collider.WorldBounds().Size().x / 2;
    const auto castFrom = [&](Vec2 origin) {
        return Engine::Use<Engine::Physics>().CircleCast(origin, castRadius, direction, {DefaultLayer, &collider});
    };
    // A cast from the ball itself is exact however near the target is. One from a little ahead gets past
    // whatever the ball rests against.
    std::optional<Engine::CastHit> hit = castFrom(white);
    if (hit && hit->distance <= 0 && Engine::Dot(hit->normal, direction) >= 0)
        hit = castFrom(ahead);
    if (!hit)
        return;

    const Engine::Object& target = hit->collider->GetObject();
    const Ball* hitBall = target.Get<Ball>();
    Vec2 ghost = hit->point - direction * castRadius;
    Vec2 objectBallWay(0);
    if (hitBall)
    {
        const Vec2 centre = hitBall->Position();
        const bool touching = Engine::Distance(centre, white) <= Diameter;
        objectBallWay = Engine::Normalized(centre - (touching ? white : hit->point));
        ghost = centre - objectBallWay * 2.0f * castRadius;
        CheckCanHit(*hitBall);
    }
    else if (const auto cushion = CushionAt(hit->point); cushion && target.Name() == "Border")
    {
        // A pocket's jaw slants away from its cushion, so only the cast knows where the ball stops there.
        const bool isJaw = Engine::Dot(hit->normal, *cushion) > -0.999f;
        ghost = hit->point + (isJaw ? hit->normal : -*cushion) * castRadius;
    }

    const Engine::Object& table = *GetObject().Parent();
    const bool isNear = Engine::Distance(ghost, white) < Diameter;
    SetGuideLineLength(isNear ? 0 : Engine::Distance(table.ToLocal(ahead), table.ToLocal(ghost)));
    SetGuideLinePos(white);
    SetGuideLineDirection(isNear ? direction : ghost - white);
    SetGuideCirclePos(ghost);
    if (hitBall)
        ShowReflectedLine(objectBallWay);
}

void GuideLineComponent::CheckCanHit(const Ball& hitBall)
{
    const GameController& game = GameController::Instance();
    const std::optional<Shooter> shooter = game.GetShooter();
    // The others are shown only the mistake that needs no group: the 8 on an open table.
    if (shooter && (game.IsMyRound() || shooter->Group == EnumBallType::None))
        SetLegal(IsLegalTarget(hitBall.BallNum(), *shooter));
}

void GuideLineComponent::SetLegal(bool legal)
{
    _drawCirCleWhite->SetActive(legal);
    _drawCircleRed->SetActive(!legal);
}

void GuideLineComponent::ShowReflectedLine(Vec2 direction)
{
    _reflectedLine->SetActive(true);
    _reflectedLine->SetWorldRotation(RotationTowards(direction));
    _reflectedLine->SetWorldPosition(_drawCircle->WorldPosition());
}

void GuideLineComponent::HideReflectedLine()
{
    _reflectedLine->SetActive(false);
}

void GuideLineComponent::SetGuideLineLength(float length)
{
    _drawLinePic->SetLocalScale({CGameData::DrawLinePixelScale * length, _drawLinePic->LocalScale().y});
}

void GuideLineComponent::SetGuideLinePos(Vec2 position)
{
    GetObject().SetWorldPosition(position);
}

void GuideLineComponent::SetGuideLineDirection(Vec2 direction)
{
    GetObject().SetWorldRotation(RotationTowards(direction));
}

void GuideLineComponent::SetGuideCirclePos(Vec2 position)
{
    _drawCircle->SetWorldPosition(position);
}
} // namespace Billiards
