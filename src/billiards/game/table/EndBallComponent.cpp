/*
 * Keeps the column of pocketed balls. AddPicture shows the next child of _container and clones
 * _ball only when no hidden spare is left, while KeepOnly hides pictures from the top down, so
 * _num is both the count shown and the index of the next slot. A ball pocketed in play comes in by
 * the BallInHole event and rolls, whereas RefreshEndBallWithNetData puts its balls straight into
 * their slots.
 */
#include "billiards/game/table/EndBallComponent.h"

#include "billiards/game/BilliardsEvents.h"
#include "billiards/game/rules/BallUtility.h"
#include "billiards/game/table/Ball.h"
#include "engine/render/Sphere.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "frame/QZEntry.h"
#include "frame/event/EventMgr.h"

#include <algorithm>

namespace Billiards
{
using Engine::Tween;
using Engine::Vec2;
using QZFrame::QZEntry;

namespace
{
// In the column's frame. A ball comes out from under the table, crosses to the column and runs down it.
constexpr Vec2 Entry(0.715f, 5);
constexpr float LowestSlot = 0.23f;
constexpr float Diameter = 2 * CGameData::EndBallRadius;
constexpr float CrossSeconds = 0.2f;
constexpr float RunSeconds = 1;

Engine::Sphere& SphereOf(const Engine::Object& picture)
{
    return picture.At<Engine::Sphere>("BallScale/Sphere");
}

/// Both turns count down to zero, so that the ball arrives with its number upright.
void RollIn(Engine::Object& picture)
{
    const Vec2 slot = picture.LocalPosition();
    // One full turn for each circumference of travel, counted over the drop less one diameter, so
    // a ball in a higher slot turns less.
    const float runDegrees = 360 * (Entry.y - Diameter - slot.y) / (Engine::Pi * Diameter);
    const auto turn = [&sphere = SphereOf(picture)](float aboutX, float aboutY) {
        sphere.SetEuler({aboutX, aboutY, 0});
    };

    picture.SetLocalPosition(Entry);
    const Engine::Sequence roll(picture);
    roll.Append(Tween::MoveLocal(picture, {0, Entry.y}, CrossSeconds));
    // While crossing, the ball already holds all of runDegrees about x, so the run down begins
    // from the very pose in which the crossing ends.
    roll.Join(Tween::Number(picture, -180, 0, CrossSeconds, [=](float left) { turn(runDegrees, left); }));
    roll.Append(Tween::MoveLocal(picture, slot, RunSeconds));
    roll.Join(Tween::Number(picture, runDegrees, 0, RunSeconds, [=](float left) { turn(left, 0); }));
}
} // namespace

void EndBallComponent::OnCreate()
{
    _ball = GetObject().At("EndBall");
    _container = GetObject().At("Container");
}

void EndBallComponent::OnEnable()
{
    QZEntry::Event->On(EnumEventUI::BallInHole, this, &EndBallComponent::OnBallInHole);
}

void EndBallComponent::OnDisable()
{
    QZEntry::Event->Off(EnumEventUI::BallInHole, this, &EndBallComponent::OnBallInHole);
}

void EndBallComponent::RefreshEndBallWithNetData(const std::vector<int>& listHoldBall)
{
    KeepOnly(0);
    for (const int ballNum : listHoldBall)
        AddPicture(ballNum);
}

void EndBallComponent::ResetToLastRoundValue(const std::vector<Ball*>& listBall)
{
    // Goes by the count alone: with five pictures shown and three balls still in holes, the two
    // added last are hidden. A count of _num or more changes nothing.
    KeepOnly(static_cast<size_t>(std::ranges::count_if(listBall, &Ball::IsInHole)));
}

void EndBallComponent::OnBallInHole(int ballNum)
{
    if (IsPlayerGroup(BallUtility::BallNumToBallType(ballNum)))
        RollIn(AddPicture(ballNum));
}

Engine::Object& EndBallComponent::AddPicture(int ballNum)
{
    Engine::Object& picture =
        _num < _container->ChildCount() ? _container->Child(_num) : _ball->Clone(_container.Get());
    picture.SetActive(true);
    // The post-increment gives this ball the current slot and then counts it: the first lies at
    // 0.23, the second one Diameter higher.
    picture.SetLocalPosition({0, LowestSlot + Diameter * static_cast<float>(_num++)});
    RefreshBallTexture(SphereOf(picture), ballNum);
    SphereOf(picture).SetEuler({0, 0, 0});
    return picture;
}

void EndBallComponent::KeepOnly(size_t count)
{
    while (_num > count)
    {
        Engine::Object& picture = _container->Child(--_num);
        // The picture may soon be used again for another ball, and a roll left running would drag
        // it to its old slot.
        Tween::KillAll(picture);
        picture.SetActive(false);
    }
}
} // namespace Billiards
