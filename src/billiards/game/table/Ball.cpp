/*
 * Moves one ball through its states and turns physics callbacks into events. A strike or a contact
 * sets Move; from then on the late update rolls the sphere by the distance covered, until the ball
 * is slow enough to rest and BallMoveEnd goes out. Positions set from outside pass through Settle,
 * which stops the body and overwrites the state, so a state that is to be kept must be set
 * afterwards.
 */
#include "billiards/game/table/Ball.h"

#include "billiards/game/BilliardsEvents.h"
#include "billiards/game/GameController.h"
#include "billiards/game/rules/BallUtility.h"
#include "billiards/game/support/TimeUtility.h"
#include "billiards/room/CAudio.h"
#include "billiards/room/CTexture.h"
#include "engine/physics/Body.h"
#include "engine/render/Sphere.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/tween/Animation.h"
#include "frame/QZEntry.h"
#include "frame/audio/AudioMgr.h"
#include "frame/event/EventMgr.h"
#include "frame/res/ResourcesMgr.h"

#include <fmt/format.h>

namespace Billiards
{
using Engine::Vec2;
using QZFrame::QZEntry;

namespace
{
/// A ball rests when it moves less than this in a frame and is slower than this, on both axes.
constexpr float RestLimit = 0.01f;
/// Slower contacts are silent.
constexpr float AudibleSpeed = 1;

bool IsBelow(Vec2 vector, float limit)
{
    return std::abs(vector.x) < limit && std::abs(vector.y) < limit;
}

GameData& Match()
{
    return GameController::Instance().GameData;
}
} // namespace

void RefreshBallTexture(Engine::Sphere& sphere, int ballNum)
{
    sphere.SetTexture(QZEntry::Res->LoadRes<Engine::Sprite>(CTexture::BallTexturePre + std::to_string(ballNum)));
}

void Ball::OnCreate()
{
    _rigidbody = GetObject().Require<Engine::Body>();
    _sphere = GetObject().At<Engine::Sphere>("BallScale/Sphere");
    _tips = GetObject().At<Engine::Animation>("BallScale/Tips");
}

void Ball::Init(EnumBallType ballType)
{
    _ballType = ballType;
    const bool isWhite = ballType == EnumBallType::White;
    _rigidbody->SetDrag(isWhite ? CGameData::WhiteBallLinearDrag : CGameData::ColorBallLinearDrag);
}

void Ball::SetBallNum(int ballNum)
{
    // The number starts at -1, so the first call goes through even for ball 0.
    if (ballNum == _ballNum)
        return;
    _ballNum = ballNum;
    _ballType = BallUtility::BallNumToBallType(ballNum);
    RefreshBallTexture(*_sphere, ballNum);
}

void Ball::Hit(float power, float angle)
{
    const double radians = angle * std::numbers::pi / 180;
    const Vec2 direction(std::sin(radians), -std::cos(radians));
    _rigidbody->AddForce(static_cast<float>(CGameData::CueBasePower) * power * direction);
    // The direction has length 1, so one axis is at least 0.7, far above RestLimit. This keeps
    // OnLateUpdate from taking the ball for resting before it has moved.
    _rigidbody->SetVelocity(direction);
    _ballState = EnumBallState::Move;
}

void Ball::InHole(int holeNum)
{
    RefreshInHole(holeNum);
    InHoleTime = static_cast<int32_t>(TimeUtility::GetCurrentTimeMillisecond());
    // Sent last, so that listeners already find the ball in the hole, with its time and hole
    // number set.
    QZEntry::Event->Emit(EnumEventUI::BallInHole, _ballNum);
}

void Ball::RefreshInHole(int holeNum)
{
    _ballState = EnumBallState::InHole;
    InHoleNum = holeNum;
    GetObject().SetActive(false);
}

Vec2 Ball::Position() const
{
    return GetObject().WorldPosition();
}

void Ball::SetPosition(Vec2 position)
{
    GetObject().SetWorldPosition(position);
    Settle();
}

void Ball::SetLocalPosition(Vec2 position)
{
    GetObject().SetLocalPosition(position);
    Settle();
}

// _lastPos has to follow the jump, or the next roll would turn the sphere by the whole distance. A
// ball in a hole becomes Idle here but stays hidden until its object is made active again.
void Ball::Settle()
{
    ResetRigidbody();
    _ballState = EnumBallState::Idle;
    _lastPos = Position();
    IsPlaySound = false;
}

Engine::Vec3 Ball::GetRotation() const
{
    return _sphere->Euler();
}

void Ball::SetRotation(Engine::Vec3 degrees)
{
    _sphere->SetEuler(degrees);
}

void Ball::ResetRigidbody()
{
    _rigidbody->Stop();
}

void Ball::Reset()
{
    _ballState = EnumBallState::Idle;
    InHoleNum = 0;
    GetObject().SetActive(true);
    GetObject().SetWorldRotation(0);
}

void Ball::SaveLastRoundValue()
{
    _lastRoundBallState = _ballState;
    _lastRoundBallPosition = Position();
}

void Ball::ResetToLastRoundValue()
{
    SetPosition(_lastRoundBallPosition);
    // SetPosition has just made the ball Idle, so the saved state goes in after it, and the
    // visibility then follows from that state.
    _ballState = _lastRoundBallState;
    GetObject().SetActive(!IsInHole());
}

void Ball::ShowTipsTween()
{
    _tips->Play();
}

std::string Ball::ToString() const
{
    return fmt::format("BallNum = {0}, BallType = {1}, BallState = {2}", _ballNum, NameOf(_ballType),
                       NameOf(_ballState));
}

void Ball::OnLateUpdate()
{
    if (_ballState != EnumBallState::Move)
        return;

    const Vec2 position = Position();
    const Vec2 moved = position - _lastPos;
    if (IsBelow(moved, RestLimit) && IsBelow(_rigidbody->Velocity(), RestLimit))
    {
        _ballState = EnumBallState::MoveEnd;
        ResetRigidbody();
        QZEntry::Event->Emit(EnumEventUI::BallMoveEnd);
        // A listener may have changed the state during the event, and that change must stand; only
        // an untouched MoveEnd falls back to Idle.
        if (_ballState == EnumBallState::MoveEnd)
            _ballState = EnumBallState::Idle;
        return;
    }

    // Distance over radius is the angle in radians: a ball that moves up by one radius turns by 1
    // radian, about 57.3 degrees, around x. Sideways movement turns it around y with the sign
    // reversed.
    const Vec2 turn = moved / CGameData::BallRadius;
    _sphere->RotateWorld({Engine::ToDegrees(turn.y), Engine::ToDegrees(-turn.x), 0});
    _lastPos = position;
    if (_ballType == EnumBallType::White)
        Match().WhiteBallPos = position;
}

void Ball::OnContactStart(Engine::Collider& other)
{
    if (!Match().IsGameStart())
        return;
    const Ball* otherBall = other.GetObject().Get<Ball>();
    NoteContact(otherBall);

    if (!IsFast() && !(otherBall && otherBall->IsFast()))
        return;
    // Both balls hear of a collision; the first to do so plays the sound.
    if (!(otherBall ? otherBall : this)->IsPlaySound)
        QZEntry::Audio->PlaySoundEx(CAudio::BallCollider, false, 1);
    IsPlaySound = true;
}

void Ball::OnContactEnd(Engine::Collider& other)
{
    IsPlaySound = false;
    if (Match().IsGameStart())
        NoteContact(other.GetObject().Get<Ball>());
}

// Runs at both ends of a contact, so one touch can raise the event twice and listeners must cope
// with repeats. The check for a hole matters because a contact may end after the ball has dropped,
// and Move would put it back among the moving balls.
void Ball::NoteContact(const Ball* other)
{
    if (other && _ballType == EnumBallType::White)
        QZEntry::Event->Emit(EnumEventUI::WhiteBallCollision, other->_ballNum);
    if (!IsInHole())
        _ballState = EnumBallState::Move;
}

// The limit applies to each axis: (0.9, 0.9) is a speed of about 1.27 but still counts as slow,
// while (1, 0) is fast.
bool Ball::IsFast() const
{
    return !IsBelow(_rigidbody->Velocity(), AudibleSpeed);
}

void Ball::OnClick(const Engine::PointerEvent&)
{
    QZEntry::Event->Emit(EnumEventUI::ClickBall, this);
}
} // namespace Billiards
