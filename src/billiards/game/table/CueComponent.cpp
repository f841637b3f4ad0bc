/*
 * Drives the cue stick: where it stands, how far it is drawn back, and the strike that ends a
 * shot. The shooter's aim goes through SetPower, which moves the stick and hands power and angle
 * to GameController, while SetPowerAndAngle and RestoreAim move it without sending. PullBack keeps
 * _power and the picture's offset in step. FinishHit reports _power, so the shot's power has to be
 * in place before Hit.
 */
#include "billiards/game/table/CueComponent.h"

#include "billiards/game/BilliardsEvents.h"
#include "billiards/game/GameController.h"
#include "billiards/game/model/FixedPoint.h"
#include "billiards/room/CAudio.h"
#include "billiards/room/SocketController.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "frame/QZEntry.h"
#include "frame/audio/AudioMgr.h"
#include "frame/event/EventMgr.h"

namespace Billiards
{
using QZFrame::QZEntry;

namespace
{
/// From the ball's centre to the middle of the stick, at no power.
constexpr float RestDistance = 2.55f;
constexpr float StrikeSeconds = 0.05f;
} // namespace

void CueComponent::OnCreate()
{
    _goBallArmPic = GetObject().At("Pic");
    _goBallArmPic2 = GetObject().At("Pic/PicOther");
    _goLight = GetObject().At("Pic/Light");
}

void CueComponent::Reset()
{
    SetAngle(180);
    Hide();
}

void CueComponent::Show(Engine::Vec2 position, EnumCueType cueType)
{
    GetObject().SetWorldPosition(position);
    GetObject().SetActive(true);
    _goBallArmPic->SetLocalPosition({0, RestDistance});
    _goBallArmPic2->SetActive(cueType == EnumCueType::Cue2);
}

void CueComponent::Hide()
{
    GetObject().SetActive(false);
}

float CueComponent::GetAngle() const
{
    const float angle = std::fmod(GetObject().WorldRotation(), 360.0f);
    // fmod keeps the sign of its argument, so -90 comes out as 270. The second fmod is for a tiny
    // negative angle: adding 360 to it can round to exactly 360, which must become 0.
    return angle < 0 ? std::fmod(angle + 360, 360.0f) : angle;
}

void CueComponent::SetAngle(float angle)
{
    GetObject().SetWorldRotation(angle);
}

void CueComponent::SetRotation(float angle)
{
    SetAngle(angle);
    SetPower(0);
}

void CueComponent::Rotate(float angleDelta)
{
    SetRotation(GetAngle() - angleDelta);
}

void CueComponent::SetPower(float power)
{
    PullBack(power);
    if (GameController& game = GameController::Instance(); game.IsMyRound())
        game.SendAngleAndPower(power, GetAngle());
}

void CueComponent::SetPowerAndAngle(float power, float angle)
{
    if (!GameController::Instance().IsMyRound())
        RestoreAim(power, angle);
}

void CueComponent::RestoreAim(float power, float angle)
{
    SetAngle(angle);
    PullBack(power);
}

void CueComponent::PullBack(float power)
{
    _power = power;
    _goBallArmPic->SetLocalPosition({0, RestDistance + power});
}

void CueComponent::SendHit()
{
    const GameController& game = GameController::Instance();
    if (!game.IsMyRound())
        return;
    SocketController::InputHit(_power, GetAngle(), game.GameData.Ring);
    // The stick takes on the rounded shot through SetAngle and PullBack, because SetPower would
    // send the aim once more after the hit.
    SetAngle(FixedPoint::AsReceived(GetAngle()));
    PullBack(FixedPoint::AsReceived(_power));
}

void CueComponent::Hit()
{
    // Ends a strike still under way, so two tweens never pull at the same picture.
    CancelHit();
    _goLight->SetActive(true);
    Engine::Tween::MoveLocal(*_goBallArmPic, {0, RestDistance}, StrikeSeconds).OnComplete([this] { FinishHit(); });
}

void CueComponent::CancelHit()
{
    Engine::Tween::KillAll(*_goBallArmPic);
    _goLight->SetActive(false);
}

void CueComponent::FinishHit()
{
    QZEntry::Event->Emit(EnumEventUI::CueHitComplete, _power, GetAngle());
    // Cleared only after the event has carried the power out.
    _power = 0;
    QZEntry::Audio->PlaySound(CAudio::CueHit, false, 1);
    _goLight->SetActive(false);
    Hide();
}
} // namespace Billiards
